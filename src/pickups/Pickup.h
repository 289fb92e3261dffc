#pragma once
// What every pickup on the field shares: it lies still until the hero's pick-up circle touches
// it, then jumps a short way back from the hero, then flies to the hero's pick-up point, and is
// collected once it is strictly closer than 0.3 units to that point. Collecting is one step for
// every kind: its payout, then the removal of its object. Each kind says only what it pays.
//
//   class ChickenLeg : public engine::Cloneable<ChickenLeg, Pickup> {
//       void PayOut(GameManager& game) override { ...sound, payout, tally...; }
//   };
//   if (Pickup* pickup = object.GetComponent<Pickup>()) pickup->StartCollection();   // the circle
//
// The contact test runs before the move in every frame, so a pickup that arrives during one
// frame's move is collected in the next one. A pickup that comes that close without a touch
// (lying on the hero's path, or during its jump) is collected all the same.

#include "engine/animation/Ease.h"
#include "engine/scene/Behaviour.h"

class GameManager;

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

    // The pick-up circle touched it (each kind's Get…Animation): turns off its own trigger, so
    // that no second touch starts it again, and jumps back. A kind may refuse or add to it.
    virtual void StartCollection();

protected:
    Pickup() = default;
    Pickup(const Pickup& other) = default;

    // The kind's own part of being collected: its sound, its payout calls, its tally and its
    // leaving the game controller's list, in that order. Called once; the object goes after it.
    virtual void PayOut(GameManager& game) = 0;

    void Update() override;

private:
    // Pays out and removes the object. A removed object's Update does nothing more, so it pays once.
    void Collect();
};
