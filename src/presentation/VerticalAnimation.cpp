/*
 * Replaces any running tween with an endless relative yoyo, so showing the object again never
 * stacks bobs.
 */
#include "presentation/VerticalAnimation.h"

#include "engine/animation/TweenShortcuts.h"

void VerticalAnimation::Animation() {
    tween.Kill();
    tween = engine::DoMoveY(sceneObject(), moveY, duration)
                .SetRelative()
                .SetEase(ease)
                .SetLoops(-1, engine::LoopType::Yoyo);
}
