/*
 * Turns numbers, fractions, key steps and pointer positions into one constrained value, and that
 * value into anchors for the fill and handle. The inputs meet in Set, which stores the value,
 * moves the visuals and then tells the listeners. Pointer positions and key steps start out in
 * screen direction and are flipped for the reversed directions.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

bool Horizontal(UiSlider::Direction d) {
    return d == UiSlider::Direction::LeftToRight || d == UiSlider::Direction::RightToLeft;
}

bool Reversed(UiSlider::Direction d) {
    return d == UiSlider::Direction::RightToLeft || d == UiSlider::Direction::TopToBottom;
}

}  // namespace

float UiSlider::Constrain(float value) const {
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    // std::clamp lets NaN through because its comparisons are false, so NaN becomes the low end
    // first.
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    if (!wholeNumbers) return value;
    // The nearest whole number inside the range (a range holding none keeps the rounded value).
    float whole = std::round(value);
    // Rounding can leave a fractional range: in [0.4, 3.6], 0.4 rounds to 0 and is raised to 1,
    // and 3.6 rounds to 4 and is lowered to 3.
    if (whole < low && std::ceil(low) <= high) whole = std::ceil(low);
    if (whole > high && std::floor(high) >= low) whole = std::floor(high);
    return whole;
}

void UiSlider::Set(float value, bool notify) {
    float constrained = Constrain(value);
    bool changed = constrained != value_;
    value_ = constrained;
    // Runs for an unchanged value too, so edits to the public range or direction show; it precedes
    // Invoke, so listeners find the slider already moved.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void UiSlider::SetValue(float value) {
    Set(value, true);
}

void UiSlider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float UiSlider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void UiSlider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(minValue, maxValue, std::clamp(fraction, 0.0f, 1.0f)));
}

bool UiSlider::horizontal() const {
    return Horizontal(direction);
}

void UiSlider::Nudge(int steps) {
    const float range = std::fabs(maxValue - minValue);
    // A whole-number step is at least 1: for a range of 4, round(0.4) is 0 and nothing would move.
    const float step = wholeNumbers ? std::max(1.0f, std::round(range / 10)) : range / 10;
    // Towards the right (or top) is towards the far end, or the near end when reversed; the
    // range may also run downwards.
    const float sign = (Reversed(direction) ? -1.0f : 1.0f) * (maxValue >= minValue ? 1.0f : -1.0f);
    SetValue(value_ + sign * step * static_cast<float>(steps));
}

void UiSlider::OnPointerDown(Vec2 screenPx) {
    SetFromPointer(screenPx);
}

void UiSlider::OnPointerDrag(Vec2 screenPx) {
    SetFromPointer(screenPx);
}

void UiSlider::SetFromPointer(Vec2 screenPx) {
    const auto* rt = sceneObject().GetComponent<RectTransform>();
    if (!rt) return;
    Vec2 p = rt->ScreenToLocal(screenPx);
    RectF r = rt->rect();
    float along =
        Horizontal(direction) ? (r.w > 0 ? (p.x - r.x) / r.w : 0) : (r.h > 0 ? (p.y - r.y) / r.h : 0);
    along = std::clamp(along, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction) ? 1 - along : along);
}

void UiSlider::UpdateVisuals() {
    float t = normalizedValue();
    float at = Reversed(direction) ? 1 - t : t;
    bool horizontal = Horizontal(direction);
    if (RectTransform* fill = fillRect.get()) {
        Vec2 from{0, 0}, to{1, 1};
        // One edge follows the value: RightToLeft at 0.3 gives at = 0.7, so the fill spans 0.7 to
        // 1.
        float& moving = Reversed(direction) ? (horizontal ? from.x : from.y) : (horizontal ? to.x : to.y);
        moving = at;
        fill->anchorMin = from;
        fill->anchorMax = to;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vec2 anchor = horizontal ? Vec2{at, 0} : Vec2{0, at};
        Vec2 across = horizontal ? Vec2{at, 1} : Vec2{1, at};
        handle->anchorMin = anchor;
        handle->anchorMax = across;
    }
}

}  // namespace engine
