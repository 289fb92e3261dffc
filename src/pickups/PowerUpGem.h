#pragma once
// An item gem lying on the field: which in-run item it raises. An enemy's drop step reads it to
// give a beast's penetration gem to the shaman as the ultimate item instead.
//
//   gemTemplate.AddComponent<PowerUpGem>().powerUp = PowerUp::Penetration;
//
// Its collection by the hero's pick-up circle comes with the pickups.

#include "engine/scene/Behaviour.h"
#include "pickups/PowerUp.h"

class PowerUpGem : public engine::Cloneable<PowerUpGem> {
public:
    PowerUp powerUp{};  // set with the template
};
