#pragma once
// The garlic aura: a trigger on a child of the hero, on while the garlic power is. Every enemy
// that enters it takes one hit; one that survives is hit again only when it leaves and comes back.
// An enemy the aura defeats completes the garlic tutorial, so runs stop offering a free garlic.

#include "engine/scene/Behaviour.h"

class GarlicRange : public engine::Cloneable<GarlicRange> {
public:
    float attack{};  // damage to an enemy entering the aura; set with the scene

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
