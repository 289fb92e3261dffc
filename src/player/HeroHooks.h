#pragma once
// What the hero asks of, and tells, the folders above the hero: the speed of the in-run items and
// the garlic tutorial's end. UpgradeManager and SaveManager fill these in when they wake, so the
// hero includes neither; one left empty answers 0 or does nothing.

#include <functional>

#include "framework/Hook.h"

struct HeroHooks {
    // UpgradeManager: movement speed added by the Speed item.
    static inline std::function<float()> itemSpeed;
    // SaveManager: an enemy fell to the garlic aura, so the tutorial garlic is offered no more.
    static inline std::function<void()> garlicTutorialDone;
};
