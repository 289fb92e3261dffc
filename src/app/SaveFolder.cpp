/*
 * Gives the save manager its store, its trace and the app's pause and quit events, and at the end
 * of the session tells what was lost. Both functions work on SaveManager::Inst, which must exist
 * before ConnectSaveData runs, or nothing is connected.
 */
#include "app/SaveFolder.h"

#include <chrono>
#include <memory>
#include <utility>

#include "app/LaunchOptions.h"
#include "engine/app/AppEvents.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Log.h"
#include "meta/SaveManager.h"

namespace {
const char* const kAppFolder = "gemfield-vigil";
constexpr std::chrono::seconds kFailureNoticeTime{6};
}  // namespace

void ConnectSaveData(const LaunchOptions& options, ShowNotice showNotice) {
    if (!SaveManager::Inst) return;
    SaveManager::Inst->onFirstFailure = [showNotice = std::move(showNotice)] {
        if (showNotice) showNotice("Progress could not be saved", kFailureNoticeTime);
    };
    // An explicit folder wins, headless or not; a headless session without one leaves the store as
    // it was.
    if (!options.saveDir.empty())
        SaveManager::Inst->store = std::make_shared<engine::SaveStore>(options.saveDir);
    else if (!options.headless)
        SaveManager::Inst->store =
            std::make_shared<engine::SaveStore>(engine::SaveStore::DefaultDirectory(kAppFolder));
    if (!options.saveTracePath.empty())
        SaveManager::Inst->trace = std::make_shared<SaveTrace>(options.saveTracePath);
    // The handlers look the manager up at each event instead of capturing it, as it may be gone by
    // then.
    engine::AppEvents::SetPauseHandler([] {
        if (SaveManager::Inst) SaveManager::Inst->OnApplicationPause();
    });
    engine::AppEvents::SetQuitHandler([] {
        if (SaveManager::Inst) SaveManager::Inst->OnApplicationQuit();
    });
}

bool SaveDataKept() {
    if (!SaveManager::Inst) return true;
    const SaveManager& save = *SaveManager::Inst;
    bool kept = true;
    if (save.failedSaves() > 0) {
        engine::Log::Warning("this session's progress was not kept: " + std::to_string(save.failedSaves()) +
                             " save(s) could not be written; the last: " + save.lastFailure());
        kept = false;
    }
    // Checked even after failed saves, so one session can log both warnings.
    if (save.trace && !save.trace->error().empty()) {
        engine::Log::Warning("the save trace is incomplete: " + save.trace->error());
        kept = false;
    }
    return kept;
}
