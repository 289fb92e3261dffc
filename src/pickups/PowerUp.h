#pragma once
// The kinds of in-run gain. Values 0 to 3 are the item levels an item gem raises and index the
// item lists; LevelUp is no item, only the level-up popup.

enum class PowerUp {
    Attack = 0,
    Speed = 1,
    Penetration = 2,
    PickUp = 3,
    LevelUp = 4,
};
