#pragma once
// The names by which the game asks for a music track. The values are fixed: scene data and the
// music table refer to them.

enum class BGMClip {
    Title = 0,
    Battle01 = 1,
    Battle02 = 2,
    Battle03 = 3,
    Battle04 = 4,
    Battle05 = 5,
    GameOver = 6,
    Invincible = 7,
    ResultGetCoin = 8,
};
