#pragma once
// What a UI component implements to take presses (UiButton, UiSlider, FloatingJoystick). The
// UiSystem finds the handler for a press on a graphic on the graphic's object or above it, and
// sends that handler the whole press: down, drags and up, all in output pixels (y down), even when
// the pointer has left its rectangle meanwhile.

#include "engine/scene/Math.h"

namespace engine {

class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;

    // False while the widget is shown but switched off (a button that is not interactable): a
    // press on it is taken and ignored.
    virtual bool AcceptsPresses() const { return true; }
    virtual void OnPointerDown(Vec2 screenPx) = 0;
    virtual void OnPointerDrag(Vec2 screenPx) = 0;
    // releasedOver: the release is over this same handler (what makes a click).
    virtual void OnPointerUp(Vec2 screenPx, bool releasedOver) = 0;

protected:
    UiPointerHandler() = default;
    UiPointerHandler(const UiPointerHandler&) = default;
    UiPointerHandler& operator=(const UiPointerHandler&) = default;
};

}  // namespace engine
