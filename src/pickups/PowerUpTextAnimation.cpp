/*
 * Sets the popup at its start height, then runs the fade and the rise side by side, both linked to
 * the popup. Only the end of the rise removes it, so a fade longer than upDuration is cut short.
 */
#include "pickups/PowerUpTextAnimation.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchorTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"

void PowerUpTextAnimation::Start() {
    engine::SceneObject& self = sceneObject();
    auto* rect = self.GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, setStartY});
    if (auto* text = self.GetComponent<engine::UiText>())
        engine::DoFade(*text, fadeTarget, fadeDuration).SetEase(fadeEase).SetLink(self);
    // Captured by value, because the callback runs long after Start has returned.
    const engine::Ref<engine::SceneObject> popup = &self;
    engine::DoAnchorPosY(*rect, setStartY + upDistance, upDuration)
        .SetEase(upEase)
        .SetLink(self)
        .OnComplete([popup] { engine::Destroy(popup.get()); });
}
