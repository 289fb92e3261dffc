#pragma once
// Places a UI object inside its parent's rectangle, as phone UI layouts do. Every UI object (an
// object under a canvas that draws or takes presses) carries one.
//
//   auto& rt = label.AddComponent<engine::RectTransform>();
//   rt.anchorMin = rt.anchorMax = {1, 1};        // hangs from the parent's top-right corner
//   rt.pivot = {1, 1};                           // by its own top-right corner
//   rt.sizeDelta = {400, 80};                    // canvas units
//   rt.SetAnchoredPosition({-40, -40});          // 40 units in from both edges
//
//   panel.anchorMin = {0, 0}; panel.anchorMax = {1, 1}; panel.sizeDelta = {0, 0};  // fills parent
//
// Anchors are fractions of the parent's rectangle, (0, 0) bottom-left, (1, 1) top-right, y up.
// Between the two anchors the rectangle stretches with its parent; sizeDelta is what it has beyond
// that (its whole size for point anchors). The pivot is the fraction of the rectangle that sits
// at the object's own position; the anchored position is that point's offset from the anchor
// point (the anchors blended by the pivot).
//
// The scene object's transform and this component agree: laying out writes the object's local
// position from the anchored position, and a move made through the transform (a world-position
// tween, Instantiate at a point, SetParent) is taken over as the new anchored position. Layout is
// done on demand (every query here does it) and by the UiSystem before it hit-tests or draws.
// The parent's rectangle is the parent's RectTransform, or the canvas on the parent; a parent
// with neither counts as an empty rectangle at its origin.

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class Canvas;
class SceneObject;

// The rectangle an object's children are laid out in, in its own space: its RectTransform's, the
// canvas's when it carries one, and otherwise an empty rectangle at its origin.
struct ChildFrame {
    Vec2 min;
    Vec2 size;
    // Of `object`, whose own parent gives it `parent`.
    static ChildFrame Of(const SceneObject& object, const ChildFrame& parent);
    // Of `object`, worked out up its parents.
    static ChildFrame Of(const SceneObject* object);
};

// An affine map from an object's own space to output pixels.
struct ScreenMap {
    Vec2 origin;
    Vec2 xAxis;  // output pixels per local unit along x
    Vec2 yAxis;

    Vec2 operator()(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
};

class RectTransform final : public Cloneable<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // The size in canvas units; a canvas's own rectangle has the canvas's size.
    Vec2 size() const;
    // The rectangle in the object's own space: the pivot at the origin, y up.
    RectF rect() const;
    // The canvas this object draws on (the nearest one up the hierarchy), or null.
    Canvas* canvas() const;

    // Output pixels (y down) to the object's own space and back, through its canvas. Without a
    // canvas the screen point is taken as a world point.
    Vec2 ScreenToLocal(Vec2 screenPx) const;
    Vec2 LocalToScreen(Vec2 local) const;
    bool ContainsScreenPoint(Vec2 screenPx) const;
    // The object's own space as output pixels (laid out first).
    ScreenMap screenMap() const;

    // Writes the object's local position from the anchors (parents first).
    void Layout() const;
    // The same for this object alone, its parent already laid out (a walk down the hierarchy).
    void LayoutSelf() const;
    // The same again with the parent's rectangle already known (a walk down that carries it).
    void LayoutSelf(const ChildFrame& parent) const;
    Vec2 SizeIn(const ChildFrame& parent) const;
    RectF RectIn(const ChildFrame& parent) const;

private:

    // The anchored position, and the local position the last layout wrote: finding another one
    // means the object was moved through its transform. A new component counts the starting local
    // position (0, 0) as its own, so a fresh object goes to its anchor while one already placed
    // elsewhere keeps its place.
    mutable Vec2 anchoredPosition_{};
    mutable Vec2 placed_{};
};

}  // namespace engine
