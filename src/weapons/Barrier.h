#pragma once
// The shaman's shield: charges around the hero, each of which absorbs one hit.

#include "engine/scene/Behaviour.h"

class Barrier : public engine::Cloneable<Barrier> {
public:
    // True while a charge is left to absorb a hit (filled in with the barrier).
    bool CheckBarrier() { return false; }
};
