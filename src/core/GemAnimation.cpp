/*
 * Puts the gem back on its anchor point and starts an endless up-and-down tween relative to it.
 */
#include "core/GemAnimation.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

void GemAnimation::Animation() {
    // The loop never ends by itself, so without this each reopening of the title would add another
    // tween moving the same gem.
    tween.Kill();
    engine::SceneObject& gem = sceneObject();
    gem.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    tween = engine::DoMoveY(gem, endValue, duration)
                .SetRelative()
                .SetEase(ease)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(gem);
}
