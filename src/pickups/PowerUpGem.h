#pragma once
// An item gem lying on the field: which in-run item it raises when collected. An enemy's drop
// step reads it to give a beast's penetration gem to the shaman as the ultimate item instead.
//
//   gemTemplate.AddComponent<PowerUpGem>().powerUp = PowerUp::Penetration;
//   gem.GetPowerUpGemAnimation();   // its collection starts, as when the pick-up circle touches it

#include "pickups/Pickup.h"
#include "pickups/PowerUp.h"

class PowerUpGem : public engine::Cloneable<PowerUpGem, Pickup> {
public:
    PowerUp powerUp{};  // set with the template

    void GetPowerUpGemAnimation() { StartCollection(); }

protected:
    void PayOut(GameManager& game) override;
};
