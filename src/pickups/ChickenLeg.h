#pragma once
// Healing food lying on the field: hit points back when collected.
//
//   leg.GetChickenLegAnimation();   // the pick-up circle touched it

#include "pickups/Pickup.h"

class ChickenLeg : public engine::Cloneable<ChickenLeg, Pickup> {
public:
    float increaseValue{};  // hit points restored; set with the template

    void GetChickenLegAnimation() { StartCollection(); }

protected:
    void Collect() override;
};
