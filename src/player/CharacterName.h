#pragma once
// The two playable characters. The value also indexes every per-character list (classes,
// animation controllers, selection boxes, talent pages).

enum class CharacterName {
    BattlePriest = 0,
    Shaman = 1,
};
