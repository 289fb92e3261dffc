#pragma once
// The on-screen stick: press anywhere in its area and it appears there; drag and the knob follows
// within a radius; let go and it hides and reads 0.
//
//   auto& area = canvasObject ... ;                       // RectTransform + a raycast-target image
//   auto& stick = area.AddComponent<engine::FloatingJoystick>();
//   stick.background = &backgroundRect;                   // child image of the area, pivot centred
//   stick.handle = &knobRect;                             // child image of the background
//   float h = stick.Horizontal(), v = stick.Vertical();   // each in [-1, 1]
//
// The radius is half the background's width times handleRange. The output is the knob's offset
// over the radius (length at most 1); inside deadZone (a fraction of the radius) it is 0. With
// snapX or snapY that axis reads -1, 0 or +1 by the eight-way direction of the drag: horizontal is
// 0 within 22.5 degrees of straight up or down, vertical within 22.5 degrees of straight sideways.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class FloatingJoystick final : public Cloneable<FloatingJoystick>, public UiPointerHandler {
public:
    float handleRange = 1;
    float deadZone = 0;
    bool snapX = false;
    bool snapY = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    void OnPointerDown(Vec2 screenPx) override;
    void OnPointerDrag(Vec2 screenPx) override;
    void OnPointerUp(Vec2 screenPx, bool releasedOver) override;

    void RemapReferences(const CloneMap& map) override {
        map.Remap(background);
        map.Remap(handle);
    }

protected:
    void Start() override { Release(); }
    void OnDisable() override { Release(); }

private:
    float Radius() const;
    void Release();

    Vec2 input_{};   // the knob's offset over the radius, length at most 1
    Vec2 centre_{};  // the press point in the area's own space
};

}  // namespace engine
