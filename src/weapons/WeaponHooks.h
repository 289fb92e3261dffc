#pragma once
// What the weapons ask of the folders above them: the bonuses of the in-run items and whether the
// hero is down. UpgradeManager and Player fill these in when they wake, so the weapons include
// neither; one left empty answers 0 or no.

#include <functional>

struct WeaponHooks {
    static inline std::function<float()> itemAttack;       // UpgradeManager: damage-roll top of the Attack item
    static inline std::function<float()> itemPenetration;  // UpgradeManager: enemies a knife passes through
    static inline std::function<bool()> heroDown;          // Player: the hero has fallen

    static float Ask(const std::function<float()>& value) { return value ? value() : 0.0f; }
};
