#pragma once
// The save data: what survives restarts. It reads the save store once, when it first becomes
// active, into the managers that hold the values (the purse, the talent levels, the three sliders,
// the two one-time flags, the newcomer's hints already done), and writes them all back when the app goes to
// the background, when it quits, and right after a talent is bought or coins are credited, so that neither is
// lost if the game is killed.
//
//   saveManager.store = std::make_shared<engine::SaveStore>(folder);   // before the first frame
//   saveManager.trace = std::make_shared<SaveTrace>(path);              // engineers only
//   SaveManager::Inst->Save(SaveKind::Purchase);
//
// Without a store nothing is read or written (tests, and headless sessions given no save folder).
// With a trace, every save is recorded in it as it begins and returns, under the name of its kind.
// The first save of the session that cannot be written calls onFirstFailure (the window says so).

#include <functional>
#include <memory>
#include <string>

#include "framework/SingletonManager.h"
#include "engine/save/SaveStore.h"
#include "meta/SaveTrace.h"

// Why the game saves.
enum class SaveKind { Purchase, Credit, Background, Quit };

class SaveManager : public SingletonManager<SaveManager> {
public:
    std::shared_ptr<engine::SaveStore> store;
    std::shared_ptr<SaveTrace> trace;
    std::function<void()> onFirstFailure;

    // The garlic tutorial has been done: runs stop offering the tutorial garlic.
    bool isTutorialGarlic = false;

    void Load();
    void Save(SaveKind kind);
    // The app went to the background (or its window lost focus): save, and pause a run in progress.
    void OnApplicationPause();
    void OnApplicationQuit();

    // How many saves of this session could not be written, and why the last one failed.
    int failedSaves() const { return failedSaves_; }
    const std::string& lastFailure() const { return lastFailure_; }

protected:
    // Fills in its steps of the run's start and end (core/RunSteps.h).
    void ManagerAwake() override;
    void ManagerStart() override;

private:
    int failedSaves_ = 0;
    std::string lastFailure_;
};
