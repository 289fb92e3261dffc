#pragma once
// One in-run item as the scene describes it: its icon on the HUD and the highest level it reaches.
// Items, their HUD boxes and their levels are matched by list position (the PowerUp value), not
// by powerUpID.

#include "engine/render/Sprite.h"

struct PowerUpItemData {
    int powerUpID = 0;
    engine::Sprite itemIcon;
    int maxLevel = 0;
};
