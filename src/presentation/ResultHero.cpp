/*
 * Starts a single endless scale tween at activation, taking half a second each way.
 */
#include "presentation/ResultHero.h"

#include "engine/animation/TweenShortcuts.h"

void ResultHero::Start() {
    engine::DoScale(sceneObject(), engine::Vec3{1.01f, 1.01f, 0.5f}, 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
}
