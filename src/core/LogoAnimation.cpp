/*
 * Places the logo at its start height and tweens it to its target; cancelling completes the slide.
 */
#include "core/LogoAnimation.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchorTweens.h"
#include "engine/ui/RectTransform.h"

void LogoAnimation::Animation() {
    auto& rect = *sceneObject().GetComponent<engine::RectTransform>();
    // Only y is animated, so x keeps the value laid out in the scene.
    rect.SetAnchoredPosition({rect.anchoredPosition().x, startPosY});
    tween = engine::DoAnchorPosY(rect, targetPosY, duration).SetEase(ease).SetLink(sceneObject());
}

void LogoAnimation::CancelAnimation() {
    tween.Complete();
}
