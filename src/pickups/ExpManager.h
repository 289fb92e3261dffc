#pragma once
// Experience and levels: gems raise the hero's level, every level adds a projectile per volley.

#include "core/SingletonManager.h"

class ExpManager : public SingletonManager<ExpManager> {
public:
    int currentLevel = 1;  // the hero's level, 1 at run start

    // Level 1 and no experience for a new run (filled in with experience and levels).
    void Init() {}

protected:
    void ManagerAwake() override {}
    void ManagerStart() override {}
};
