/*
 * Measures the title canvas and sets its scaler's match value to one extreme or the other, never a
 * blend.
 */
#include "presentation/AspectKeeper.h"

#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

void AspectKeeper::AspectInit() {
    engine::RectTransform* canvas = titleCanvas.get();
    engine::Canvas* scaler = titleCanvasScaler.get();
    if (!canvas || !scaler) {
        if (!warned_)
            engine::Log::Warning("AspectKeeper on '" + sceneObject().name +
                                 "' has no title canvas to measure");
        warned_ = true;
        return;
    }
    engine::Vec2 size = canvas->size();
    // Written as a negated test so that a NaN size is turned away as well.
    if (!(size.x > 0 && size.y > 0)) return;  // nothing laid out yet: no aspect to go by
    float aspect = size.x / size.y;
    currentAspect = aspect;
    // 1080 x 1920 gives 0.5625, so width (0) decides; 1920 x 1080 is exactly 16:9 and goes by
    // height (1).
    scaler->scaler.matchWidthOrHeight = aspect < 16.0f / 9.0f ? 0.0f : 1.0f;
}
