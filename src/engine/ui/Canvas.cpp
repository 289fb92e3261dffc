/*
 * Converts between output pixels and canvas units, whose origin is the viewport's centre. Each
 * conversion asks the scene's UI system for the viewport and the scaler for the pixels per unit,
 * so a resize takes effect on the next call. Canvases enter that system's list on waking and leave
 * it on destruction.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/PortableMath.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float CanvasScaler::ScaleFactor(Vec2 viewportSize) const {
    if (viewportSize.x <= 0 || viewportSize.y <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return 1;
    // The initial viewport of -1 cannot match, because sizes of zero or less have already
    // returned.
    if (last_.viewport == viewportSize && last_.reference == referenceResolution && last_.match == matchWidthOrHeight)
        return last_.factor;
    float byWidth = Log2(viewportSize.x / referenceResolution.x);
    float byHeight = Log2(viewportSize.y / referenceResolution.y);
    // Twice the reference width at the reference height gives logarithms 1 and 0; a match of 0.5
    // blends them to 0.5, a factor of about 1.41.
    last_ = {viewportSize, referenceResolution, matchWidthOrHeight,
             Exp2(Lerp(byWidth, byHeight, std::clamp(matchWidthOrHeight, 0.0f, 1.0f)))};
    return last_.factor;
}

void Canvas::Awake() {
    scene().System<UiSystem>().canvases_.push_back(this);
}

void Canvas::OnDestroy() {
    if (UiSystem* ui = scene().FindSystem<UiSystem>()) std::erase(ui->canvases_, this);
}

RectF Canvas::viewport() const {
    if (const UiSystem* ui = scene().FindSystem<UiSystem>()) return ui->viewport();
    return {0, 0, scaler.referenceResolution.x, scaler.referenceResolution.y};
}

float Canvas::scaleFactor() const {
    RectF v = viewport();
    return scaler.ScaleFactor({v.w, v.h});
}

Vec2 Canvas::size() const {
    RectF v = viewport();
    float scale = scaler.ScaleFactor({v.w, v.h});
    return {v.w / scale, v.h / scale};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPx) const {
    RectF v = viewport();
    float scale = scaler.ScaleFactor({v.w, v.h});
    // Subtracting y from the centre flips the axis: at scale 1 in a 1080x1920 viewport at the
    // origin, pixel (540, 0) becomes (0, 960).
    return {(screenPx.x - (v.x + v.w / 2)) / scale, ((v.y + v.h / 2) - screenPx.y) / scale};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    RectF v = viewport();
    float scale = scaler.ScaleFactor({v.w, v.h});
    return {v.x + v.w / 2 + canvasPoint.x * scale, v.y + v.h / 2 - canvasPoint.y * scale};
}

Vec2 Canvas::WorldToCanvas(const Camera& camera, Vec3 world) const {
    return ScreenToCanvas(camera.WorldToScreenPoint(world).xy());
}

}  // namespace engine
