#pragma once
// A garlic bulb lying on the field: the hero's garlic power when collected.
//
//   garlic.GetGarlicAnimation();   // its collection starts, as when the pick-up circle touches it

#include "pickups/Pickup.h"

class Garlic : public engine::Cloneable<Garlic, Pickup> {
public:
    void GetGarlicAnimation() { StartCollection(); }

protected:
    void PayOut(GameManager& game) override;
};
