#pragma once
// The shaman's shield around the hero: charges, each of which absorbs one hit. Its colour shows
// what is left (green 3, yellow 2, red 1, invisible at 0) and it flickers when it absorbs a hit.
// The charge itself is spent when the hero's invulnerability after the block ends (the hero's
// barrier event calls ReduceBarrier); the projectiles manager regrows charges.
//
//   barrier.InitDefaultBarrierCount(3);   // run start: 3 of 3
//   if (barrier.CheckBarrier()) ...       // the hero is about to be hit
//   barrier.ReduceBarrier();              // the block's invulnerability is over

#include "engine/animation/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

class Barrier : public engine::Cloneable<Barrier> {
public:
    // --- Set with the scene ---
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Color green;   // 3 charges
    engine::Color yellow;  // 2 charges
    engine::Color red;     // 1 charge

    int maxBarrier = 0;
    int currentBarrier = 0;

    // Both the capacity and the charges left become `count`.
    void InitDefaultBarrierCount(int count);
    // One charge more, up to the capacity.
    void IncreaseBarrier();
    // One charge less, and the regrowth timer starts over; nothing at 0.
    void ReduceBarrier();
    // True, with the hit flicker, while a charge is left; the charge is not spent here.
    bool CheckBarrier();
    // The colour for the charges left; above 3 the colour stays as it is.
    void ChangeColor();

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void BarrierDamageAnimation();

    engine::Tween flicker;  // the running hit flicker
};
