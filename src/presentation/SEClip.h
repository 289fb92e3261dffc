#pragma once
// The names by which the game asks for a sound effect. The values are fixed: scene data and the
// sound tables refer to them.

enum class SEClip {
    EnemyDamage = 0,
    GetGem = 1,
    PlayerDamage = 2,
    PlayerDeathVoice = 3,
    PlayerDeath = 4,
    KnifeShot = 5,
    TitleButtonEnabled = 6,
    TitleButtonPush = 7,
    LevelUp = 8,
    GetCoin = 9,
    AirDrop = 10,
    PowerUp = 11,
    Result = 12,
    DeathHand = 13,
};
