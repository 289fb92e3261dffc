#pragma once
// The spawnable templates, enemies and pickups. The value is the index into the spawn placement's
// template list and is passed around as a plain integer; the numbers are fixed.

enum class ObjectName {
    Angel = 0,
    Beast = 1,
    Crab = 2,
    Creeper = 3,
    Demon = 4,
    DemonSpeed = 5,
    FireMan = 6,
    Flame = 7,
    Ghost = 8,
    HellHound = 9,
    Nightmare = 10,
    Pyramid = 11,
    Warlock = 12,
    Wizard = 13,
    Coin = 14,
    Gem1 = 15,
    Gem2 = 16,
    Gem3 = 17,
    Gem4 = 18,
    Gem5 = 19,
    Gem6 = 20,
    GhostPass = 21,
    Garlic = 22,
    ChickenLeg = 23,
    Bringer = 24,
};
