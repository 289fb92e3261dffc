#pragma once
// What an enemy asks of, and tells, the folders above the enemies: the hero it hits, the hero's
// level, the drop a beast gives the shaman, the kill count. The classes that answer fill these in
// when they wake (Player, ExpManager, ResultManager), so the enemies include none of them; one
// left empty does nothing or answers no (a test's scene without it).

#include <functional>

#include "framework/Hook.h"

namespace engine {
class SceneObject;
}

struct EnemyHooks {
    static inline std::function<void(float damage)> hitHero;  // Player: a contact hit on the hero
    static inline std::function<int()> heroLevel;             // ExpManager: the hero's level, 1 without one
    // ExpManager: whether a beast's drawn drop gives way to its ultimate item (the penetration item
    // gem, for the shaman).
    static inline std::function<bool(const engine::SceneObject& drop)> takesUltimateItem;
    static inline std::function<void()> killed;  // ResultManager: one more enemy defeated this run
};
