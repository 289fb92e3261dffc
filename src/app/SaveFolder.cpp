/*
 * Gives the save manager its store and optional trace, then routes the app's pause and quit events
 * to it; without a manager nothing is connected.
 */
#include "app/SaveFolder.h"

#include <memory>

#include "app/LaunchOptions.h"
#include "engine/app/AppEvents.h"
#include "engine/save/SaveStore.h"
#include "meta/SaveManager.h"

namespace {
const char* const kAppFolder = "gemfield-vigil";
}

void ConnectSaveData(const LaunchOptions& options) {
    if (!SaveManager::Inst) return;
    if (!options.saveDir.empty())
        SaveManager::Inst->store = std::make_shared<engine::SaveStore>(options.saveDir);
    else if (!options.headless)
        SaveManager::Inst->store =
            std::make_shared<engine::SaveStore>(engine::SaveStore::DefaultDirectory(kAppFolder));
    if (!options.saveTracePath.empty())
        SaveManager::Inst->trace = std::make_shared<SaveTrace>(options.saveTracePath);
    // Both handlers look the manager up again when the event comes, so they hold no pointer that
    // could outlive it.
    engine::AppEvents::SetPauseHandler([] {
        if (SaveManager::Inst) SaveManager::Inst->OnApplicationPause();
    });
    engine::AppEvents::SetQuitHandler([] {
        if (SaveManager::Inst) SaveManager::Inst->OnApplicationQuit();
    });
}
