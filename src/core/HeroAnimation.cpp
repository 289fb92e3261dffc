/*
 * Enlarges the picture, then tweens it back to a scale of 1; cancelling completes that tween
 * instead of stopping it halfway.
 */
#include "core/HeroAnimation.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/scene/SceneObject.h"

void HeroAnimation::Animation() {
    engine::SceneObject& picture = sceneObject();
    picture.SetLocalScale({expansionScale, expansionScale, picture.localScale().z});
    tween = engine::DoScale(picture, engine::Vec3{1, 1, 1}, duration).SetLink(picture);
}

void HeroAnimation::CancelAnimation() {
    tween.Complete();
}
