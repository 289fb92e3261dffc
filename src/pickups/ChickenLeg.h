#pragma once
// Healing food lying on the field: hit points back when collected.
//
//   leg.GetChickenLegAnimation();   // its collection starts, as when the pick-up circle touches it

#include "pickups/Pickup.h"

class ChickenLeg : public engine::Cloneable<ChickenLeg, Pickup> {
public:
    float increaseValue{};  // hit points restored; set with the template

    void GetChickenLegAnimation() { StartCollection(); }

protected:
    void PayOut(GameManager& game) override;
};
