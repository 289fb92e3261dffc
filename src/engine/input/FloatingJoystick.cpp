/*
 * Turns pointer positions into a stick reading. A press fixes the centre in the area's own space
 * and then runs the drag code, so later drags are measured from that point. A drag stores the
 * offset scaled by the radius and moves the knob, while snapping is applied only when an axis is
 * read. Releasing clears the reading and hides the background.
 */
#include "engine/input/FloatingJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/PortableMath.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// -1, 0 or +1 for one axis of the drag by its eight-way direction.
float Snap(float value, Vec2 input, bool horizontal) {
    // Since value is a component of input, this also keeps a zero length out of the division
    // below.
    if (value == 0) return 0;
    // Degrees from straight up, 0 to 180, equal for left and right. A drag of (0.6, 0.8) is about
    // 37 degrees off, so both axes snap to 1.
    float fromUp = Acos(input.y / Length(input)) * 180.0f / 3.14159265f;
    bool zero = horizontal ? (fromUp < 22.5f || fromUp > 157.5f) : (fromUp > 67.5f && fromUp < 112.5f);
    if (zero) return 0;
    return value > 0 ? 1.0f : -1.0f;
}

}  // namespace

float FloatingJoystick::Horizontal() const {
    return snapX ? Snap(input_.x, input_, true) : input_.x;
}

float FloatingJoystick::Vertical() const {
    return snapY ? Snap(input_.y, input_, false) : input_.y;
}

float FloatingJoystick::Radius() const {
    const RectTransform* bg = background.get();
    return bg ? bg->size().x / 2 * handleRange : 0;
}

void FloatingJoystick::OnPointerDown(Vec2 screenPx) {
    const auto* area = sceneObject().GetComponent<RectTransform>();
    if (!area) return;
    centre_ = area->ScreenToLocal(screenPx);
    if (RectTransform* bg = background.get()) {
        SceneObject& object = bg->sceneObject();
        Vec3 at = sceneObject().TransformPoint(centre_);
        object.SetPosition({at.x, at.y, object.position().z});
        object.SetActive(true);
    }
    // The press point is the centre itself, so with a positive radius this zeroes the reading and
    // centres the knob.
    OnPointerDrag(screenPx);
}

void FloatingJoystick::OnPointerDrag(Vec2 screenPx) {
    const auto* area = sceneObject().GetComponent<RectTransform>();
    float radius = Radius();
    // Without a background the radius is 0, so drags are ignored and the division below never sees
    // 0.
    if (!area || radius <= 0) return;
    Vec2 offset = (area->ScreenToLocal(screenPx) - centre_) * (1 / radius);
    float length = Length(offset);
    if (length > 1) offset = offset * (1 / length);
    // Only the reading is zeroed in the dead zone; the knob still follows the pointer there.
    input_ = length <= deadZone ? Vec2{} : offset;
    if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(offset * radius);
}

void FloatingJoystick::OnPointerUp(Vec2, bool) {
    Release();
}

void FloatingJoystick::Release() {
    input_ = {};
    if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition({});
    if (RectTransform* bg = background.get()) bg->sceneObject().SetActive(false);
}

}  // namespace engine
