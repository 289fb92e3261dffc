#pragma once
// What the run's record asks of the folders above the results: how far the character's talents
// have been bought. PowerUpManager fills it in when it wakes, so the results include no talent
// shop; left empty it answers 0.

#include <functional>

#include "framework/Hook.h"
#include "player/CharacterName.h"

struct ResultHooks {
    // PowerUpManager: the sum of the character's talent levels.
    static inline std::function<int(CharacterName)> talentLevels;
};
