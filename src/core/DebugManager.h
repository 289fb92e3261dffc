#pragma once
// Switches with which a scene (or the command line) changes the game for testing.

#include <cstdint>

#include "framework/SingletonManager.h"

class DebugManager : public SingletonManager<DebugManager> {
public:
    bool isDebugMode =
        false;  // no opening spawns, no scheduled spawns, knives from haveKnifes, no title delay
    bool isNoDamage = false;      // the hero ignores every hit
    std::int32_t haveKnifes = 0;  // knives per volley while isDebugMode is on
};
