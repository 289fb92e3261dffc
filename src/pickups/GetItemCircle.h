#pragma once
// The hero's pick-up circle: a trigger on a child of the hero whose radius is the pick-up range.
// Whatever pickup it touches starts its collection (Pickup::StartCollection, whatever the kind);
// everything else (enemies, knives) it ignores.

#include "engine/scene/Behaviour.h"

class GetItemCircle : public engine::Cloneable<GetItemCircle> {
protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
