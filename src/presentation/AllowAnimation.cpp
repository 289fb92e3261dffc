/*
 * Runs one endless relative swing, killing the previous one first so that two never move the
 * object together.
 */
#include "presentation/AllowAnimation.h"

#include "engine/animation/TweenShortcuts.h"

void AllowAnimation::Animation() {
    tween.Kill();
    tween = engine::DoMoveX(sceneObject(), moveX, duration)
                .SetRelative()
                .SetEase(ease)
                .SetLoops(-1, engine::LoopType::Yoyo);
}
