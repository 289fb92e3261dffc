#pragma once
// The save data: what survives restarts, loaded at start-up and written when the app pauses or quits.

#include "core/SingletonManager.h"

class SaveManager : public SingletonManager<SaveManager> {
public:
    // The garlic tutorial has been done: runs stop offering the tutorial garlic.
    bool isTutorialGarlic = false;

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
