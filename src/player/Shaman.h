#pragma once
// The shaman: places a volley of death hands on the hero and starts each run with a barrier.

#include "player/IAttack.h"

class Shaman : public IAttack {
public:
    void Init() override;
    void Attack() override;
};
