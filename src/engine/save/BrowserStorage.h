#pragma once
// The browser build keeps the player's data folder in the page's persistent storage: the page
// mounts it and loads it before the game starts; Persist writes what changed back, after a save.
//
//   engine::BrowserStorage::Persist();   // after a file in the folder was renamed into place
//
// Persisting runs in the background; a failure is logged as a warning on the page's console.
// Outside the browser the files are on disk already and Persist does nothing.

namespace engine {

class BrowserStorage {
public:
#ifdef __EMSCRIPTEN__
    static void Persist();
#else
    static void Persist() {}
#endif
};

}  // namespace engine
