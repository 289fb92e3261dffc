#pragma once
// One talent as the shop shows it: its row in a character's page.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

struct PowerUpData {
    int powerUpID = 0;  // the talent's Talent value
    std::string title;
    engine::Sprite itemIcon;
    int maxLevel = 0;
    std::string description;
    // Entry k is the price of going from level k to level k + 1.
    std::vector<int> priceList;
};
