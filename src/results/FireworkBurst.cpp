/*
 * Runs a looping tween of progress whenever the object is enabled, and Show turns each value into
 * scale and opacity.
 */
#include "results/FireworkBurst.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"

void FireworkBurst::OnEnable() {
    Show(1);  // unseen until the delay is over
    progress = 0;
    burst = engine::To([this] { return progress; },
                       [this](float p) {
                           progress = p;
                           Show(p);
                       },
                       1.0f, duration)
                .SetEase(engine::Ease::OutQuad)
                .SetDelay(delay)
                .SetLoops(-1, engine::LoopType::Restart)
                .SetLink(sceneObject());
}

void FireworkBurst::Show(float p) {
    // With startScale 0.2, progress 0.5 gives scale 0.6 and alpha 0.75, so the fade is strongest
    // near the end.
    const float scale = startScale + (1 - startScale) * p;
    sceneObject().SetLocalScale({scale, scale, 1});
    if (auto* image = sceneObject().GetComponent<engine::UiImage>()) image->color.a = 1 - p * p;
}
