/*
 * Slides the logo vertically with one tween, whose completion callback shows the object hidden at
 * the start.
 */
#include "core/LogoAnimation.h"

#include "core/EX_SceneObject.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchorTweens.h"
#include "engine/ui/RectTransform.h"

void LogoAnimation::Animation() {
    auto& rect = *sceneObject().GetComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({rect.anchoredPosition().x, startPosY});
    EX_SceneObject::SetActiveSelf(shownOnArrival.get(), false);
    // A local copy lets the callback capture the reference by value instead of going through this
    // component.
    const engine::Ref<engine::SceneObject> waiting = shownOnArrival;
    tween = engine::DoAnchorPosY(rect, targetPosY, duration)
                .SetEase(ease)
                .SetLink(sceneObject())
                .OnComplete([waiting] { EX_SceneObject::SetActiveSelf(waiting.get(), true); });
}

void LogoAnimation::CancelAnimation() {
    // Completing the tween, unlike stopping it, also runs the callback.
    tween.Complete();
}
