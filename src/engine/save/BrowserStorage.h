#pragma once
// The browser build keeps the player's data folder in the page's persistent storage: the page
// mounts it and loads it before the game starts; Persist writes what changed back, after a save.
//
//   engine::BrowserStorage::Persist();   // after the save file has been renamed into place
//
// Persisting runs in the background; a failure is logged as a warning on the page's console.

namespace engine {

class BrowserStorage {
public:
    static void Persist();
};

}  // namespace engine
