/*
 * Places UI rectangles by turning anchors, pivot and size delta into a size and a local position
 * inside the parent's frame. Frames are worked out by climbing the parents, and layout writes the
 * result into the object's transform. Point conversions run the layout first, then go through that
 * transform and the canvas, so they see current positions.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ChildFrame ChildFrame::Of(const SceneObject& object, const ChildFrame& parent) {
    // Checked before the canvas, as RectIn itself handles an object that carries both.
    if (const auto* rt = object.GetComponent<RectTransform>()) {
        RectF r = rt->RectIn(parent);
        return {{r.x, r.y}, {r.w, r.h}};
    }
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        Vec2 s = canvas->size();
        return {s * -0.5f, s};
    }
    return {};
}

ChildFrame ChildFrame::Of(const SceneObject* object) {
    if (!object) return {};
    // A canvas's own rectangle and a bare object's do not depend on their parents'.
    const bool needsParent = object->GetComponent<RectTransform>() && !object->GetComponent<Canvas>();
    // Climbs only until a canvas or an object without a rectangle, whose frame needs nothing from
    // above.
    return Of(*object, needsParent ? Of(object->parent()) : ChildFrame{});
}

Vec2 RectTransform::anchoredPosition() const {
    LayoutSelf();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    LayoutSelf();  // takes over a move made through the transform before replacing it
    anchoredPosition_ = position;
    // Writes the new position into the transform, which still holds the old one.
    LayoutSelf();
}

Vec2 RectTransform::size() const {
    return SizeIn(ChildFrame::Of(sceneObject().parent()));
}

Vec2 RectTransform::SizeIn(const ChildFrame& parentFrame) const {
    if (const auto* own = sceneObject().GetComponent<Canvas>()) return own->size();
    Vec2 parent = parentFrame.size;
    // Anchors 0 to 1 in a parent 1000 wide with a delta of -100 give 900; with equal anchors the
    // delta is the size itself. Negative results become 0.
    Vec2 s{(anchorMax.x - anchorMin.x) * parent.x + sizeDelta.x,
           (anchorMax.y - anchorMin.y) * parent.y + sizeDelta.y};
    return {std::max(s.x, 0.0f), std::max(s.y, 0.0f)};
}

RectF RectTransform::rect() const {
    return RectIn(ChildFrame::Of(sceneObject().parent()));
}

RectF RectTransform::RectIn(const ChildFrame& parent) const {
    Vec2 s = SizeIn(parent);
    if (sceneObject().GetComponent<Canvas>()) return {-s.x / 2, -s.y / 2, s.x, s.y};
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Canvas* RectTransform::canvas() const {
    return sceneObject().GetComponentInParent<Canvas>();
}

void RectTransform::LayoutSelf() const {
    LayoutSelf(ChildFrame::Of(sceneObject().parent()));
}

void RectTransform::LayoutSelf(const ChildFrame& parent) const {
    SceneObject& object = sceneObject();
    if (object.GetComponent<Canvas>()) return;  // a canvas is placed by its own transform
    // The anchor point in the parent's space, picked between the two anchors by the pivot: a
    // parent from -500, 1000 wide, with anchors 0 to 1 and pivot 0.25 gives -250.
    const Vec2 anchor{parent.min.x + parent.size.x * Lerp(anchorMin.x, anchorMax.x, pivot.x),
                      parent.min.y + parent.size.y * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    Vec3 local = object.localPosition();
    // A transform that differs from the last placed position was moved from outside, and that move
    // is taken over: with the anchor at 100, a move from 130 to 150 makes the anchored position
    // 50. If only the anchor shifted, the anchored position stays and the object follows.
    if (!(local.xy() == placed_)) anchoredPosition_ = local.xy() - anchor;
    placed_ = anchor + anchoredPosition_;
    object.SetLocalPosition({placed_.x, placed_.y, local.z});
}

void RectTransform::Layout() const {
    if (SceneObject* parent = sceneObject().parent()) {
        // Parents are placed first, since this object's world position builds on theirs. The climb
        // stops at the first parent without a rectangle.
        if (const auto* rt = parent->GetComponent<RectTransform>()) rt->Layout();
    }
    LayoutSelf();
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPx) const {
    Layout();
    const Canvas* c = canvas();
    // With no canvas above, the screen point is taken as a world point, matching the same case in
    // screenMap.
    Vec3 world = c ? c->sceneObject().TransformPoint(c->ScreenToCanvas(screenPx)) : Vec3(screenPx);
    return sceneObject().InverseTransformPoint(world).xy();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    return screenMap()(local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPx) const {
    // An object shrunk to nothing covers nothing (its inverse transform would map every point
    // onto its pivot).
    Vec3 scale = sceneObject().lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vec2 p = ScreenToLocal(screenPx);
    RectF r = rect();
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

ScreenMap RectTransform::screenMap() const {
    Layout();
    const SceneObject& object = sceneObject();
    const Canvas* c = canvas();
    auto toScreen = [&](Vec2 local) {
        Vec3 world = object.TransformPoint(local);
        if (!c) return world.xy();
        return c->CanvasToScreen(c->sceneObject().InverseTransformPoint(world).xy());
    };
    // Every step from local to screen is linear apart from an offset, so the images of the origin
    // and of one unit along each axis describe the whole mapping, rotation and mirroring included.
    Vec2 origin = toScreen({0, 0});
    return {origin, toScreen({1, 0}) - origin, toScreen({0, 1}) - origin};
}

}  // namespace engine
