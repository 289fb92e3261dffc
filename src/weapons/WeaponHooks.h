#pragma once
// What the weapons ask of the folders above them: the bonuses of the in-run items, the hero's
// facing and whether the hero is down. UpgradeManager and Player fill these in when they wake, so
// the weapons include neither; one left empty answers 0 or no.

#include <functional>

#include "engine/scene/Math.h"
#include "framework/Hook.h"

struct WeaponHooks {
    // UpgradeManager: added to the top of every damage roll by the Attack item.
    static inline std::function<float()> itemAttack;
    // UpgradeManager: how many enemies a knife passes through (the Penetration item).
    static inline std::function<float()> itemPenetration;
    // Player: the hero's facing, read by each knife as it is thrown.
    static inline std::function<engine::Vec2()> heroFacing;
    // Player: the hero has fallen (or there is none).
    static inline std::function<bool()> heroDown;
};
