#include "core/LogoAnimation.h"

#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/TweenShortcuts.h"

void LogoAnimation::Animation() {
    auto& rect = *sceneObject().GetComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({rect.anchoredPosition().x, startPosY});
    tween = engine::DoAnchorPosY(rect, targetPosY, duration).SetEase(ease).SetLink(sceneObject());
}

void LogoAnimation::CancelAnimation() {
    tween.Complete();
}
