#pragma once
// What every pickup on the field shares: it lies still until the hero's pick-up circle touches
// it, then jumps a short way back from the hero, then flies to the hero's pick-up point, and pays
// out once it is strictly closer than 0.3 units to that point. Each kind says only what it pays.
//
//   class ChickenLeg : public engine::Cloneable<ChickenLeg, Pickup> {
//       void Collect() override { ...sound, payout...; engine::Destroy(sceneObject()); }
//   };
//   leg.GetChickenLegAnimation();   // the pick-up circle starting the collection
//
// The contact test runs before the move in every frame, so a pickup that arrives during one
// frame's move is collected in the next one. A pickup that comes that close without a touch
// (lying on the hero's path, or during its jump) is collected all the same.

#include "engine/animation/Ease.h"
#include "engine/scene/Behaviour.h"

class Pickup : public engine::Behaviour {
public:
    // --- Set with the template ---
    float knockBackDistance{};  // how far it jumps back, away from the hero
    float knockBackTime{};      // seconds of that jump
    float moveSpeed{};          // units per second of the flight to the hero
    engine::Ease ease{};        // easing of the jump

    bool endKnockBack = false;  // the jump is over: it flies to the hero from now on

    // Closer than this to the pick-up point, a pickup is collected.
    static constexpr float kContactDistance = 0.3f;

protected:
    Pickup() = default;
    Pickup(const Pickup& other) = default;

    // Turns off its own trigger, so that no second touch starts it again, and jumps back.
    void StartCollection();
    // Sound, payout, list removal and removal of the object, in that order.
    virtual void Collect() = 0;

    void Update() override;
};
