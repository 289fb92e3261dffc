/*
 * Hands the frame to the UI focus as its indicator and recolours it on each update.
 */
#include "presentation/FocusFrame.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

void FocusFrame::Start() {
    engine::UiImage* image = frame.get();
    scene().System<engine::UiSystem>().focus().SetIndicator(
        image ? image->sceneObject().GetComponent<engine::RectTransform>() : nullptr, padding);
}

void FocusFrame::Update() {
    engine::UiImage* image = frame.get();
    if (!image || pulseDuration <= 0) return;
    // With pulseDuration 1 the blend weight is 0 at 0 s, 0.5 at 0.5 s, 1 at 1 s and 0 again at 2
    // s.
    const double phase = engine::Time::unscaledTime() / pulseDuration * std::numbers::pi;
    image->color = engine::Lerp(color, pulseColor, static_cast<float>(0.5 - 0.5 * std::cos(phase)));
}
