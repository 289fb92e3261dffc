/*
 * Keeps the barrier's charge count and mirrors it in the sprite's colour. Gaining or losing a
 * charge repaints at once, but InitDefaultBarrierCount only sets the numbers, so ChangeColor has
 * to run after it. CheckBarrier merely tests the count and plays the flicker; the charge goes in
 * the later ReduceBarrier call.
 */
#include "weapons/Barrier.h"

#include "engine/animation/Ease.h"
#include "engine/animation/TweenShortcuts.h"
#include "weapons/ProjectilesManager.h"

namespace {

constexpr float kFlickerTime = 0.1f;  // one fade out or in
// Keep this even: with Yoyo an odd count would end on a fade out and leave a charged barrier
// invisible.
constexpr int kFlickerLoops = 4;      // out, in, out, in

}  // namespace

void Barrier::RemapReferences(const engine::CloneMap& map) {
    map.Remap(sprite);
}

void Barrier::InitDefaultBarrierCount(int count) {
    maxBarrier = count;
    currentBarrier = count;
}

void Barrier::IncreaseBarrier() {
    if (currentBarrier >= maxBarrier) return;
    ++currentBarrier;
    ChangeColor();
}

void Barrier::ReduceBarrier() {
    if (currentBarrier == 0) return;
    --currentBarrier;
    ChangeColor();
    // Restarting the timer here keeps time gathered before the loss from giving the charge
    // straight back.
    if (ProjectilesManager::Inst) ProjectilesManager::Inst->barrierTimer = 0;
}

bool Barrier::CheckBarrier() {
    if (currentBarrier <= 0) return false;
    BarrierDamageAnimation();
    return true;
}

void Barrier::ChangeColor() {
    engine::SpriteRenderer* renderer = sprite.get();
    if (!renderer) return;
    switch (currentBarrier) {
        case 0:
            renderer->color = {0, 0, 0, 0};
            break;
        case 1:
            renderer->color = red;
            break;
        case 2:
            renderer->color = yellow;
            break;
        case 3:
            renderer->color = green;
            break;
        default:
            break;
    }
}

void Barrier::BarrierDamageAnimation() {
    engine::SpriteRenderer* renderer = sprite.get();
    if (!renderer) return;
    // A flicker still running ends where it began, so the next one starts from the full colour.
    flicker.Complete();
    flicker = engine::DoFade(*renderer, 0.0f, kFlickerTime)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(kFlickerLoops, engine::LoopType::Yoyo);
}
