#pragma once
// The nine permanent talents. The value indexes a character's level list and is the talent's
// powerUpID in the shop's data rows.

enum class Talent {
    Level = 0,     // hero level cap + 1
    Life = 1,      // maximum hit points + 1
    Attack = 2,    // top of the damage roll + 10
    Speed = 3,     // attack interval - 0.1 s
    Movement = 4,  // movement speed + 2
    Lucky = 5,     // chance of an empty drop - 1 percent
    Rich = 6,      // coin bonus + 1 step
    PickUp = 7,    // pick-up circle + 1.6
    Ultimate = 8,  // battle priest: one knife more per volley; shaman: one barrier charge more
};

inline constexpr int kTalentCount = 9;
