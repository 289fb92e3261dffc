#pragma once
// The battle priest: throws a volley of knives in the facing direction and carries no barrier.

#include <cstdint>

#include "player/IAttack.h"

class BattlePriest : public IAttack {
public:
    std::int32_t defaultBarrier = 0;  // barrier charges at run start: none

    void Init() override;
    void Attack() override;
};
