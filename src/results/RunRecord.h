#pragma once
// What one finished run came to, kept for the session summary: who played, how long the hero
// lasted, how far it got, when its levels came, what it had bought and what it paid into the purse.

#include <vector>

#include "player/CharacterName.h"

struct RunRecord {
    CharacterName character = CharacterName::BattlePriest;
    float survivalSeconds = 0;
    int level = 0;
    int kills = 0;
    int coinsEarned = 0;       // into the purse: the credit, the first-result gift and the bonus
    bool advertTaken = false;  // the player pressed the advert button for the bonus
    std::vector<float> levelUps;  // seconds into the run of each level-up, the first reaching level 2
    int talentLevels = 0;         // the character's talent levels bought before the run, summed
};
