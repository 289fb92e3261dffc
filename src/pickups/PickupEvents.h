#pragma once
// What the pickups tell the folders above them when the hero collects one. ResultManager fills
// these in when it wakes, so the pickups include none of it; one left empty does nothing.

#include <functional>

#include "framework/Hook.h"

struct PickupEvents {
    static inline std::function<void()> gemCollected;   // ResultManager: the run's gem count
    static inline std::function<void()> coinCollected;  // ResultManager: the coins it pays
};
