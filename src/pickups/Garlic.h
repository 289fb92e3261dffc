#pragma once
// A garlic bulb lying on the field: the hero's garlic power when collected.
//
//   garlic.GetGarlicAnimation();   // the pick-up circle touched it

#include "pickups/Pickup.h"

class Garlic : public engine::Cloneable<Garlic, Pickup> {
public:
    void GetGarlicAnimation() { StartCollection(); }

protected:
    void Collect() override;
};
