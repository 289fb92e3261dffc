#pragma once
// The base of everything a canvas draws (UiImage, UiText): a colour and whether it takes presses.
//
// A graphic draws over its object's RectTransform; without one it draws nothing and takes no
// presses. With raycastTarget on, a press on its rectangle goes to the nearest button, slider or
// joystick on its object or above it, and to nothing behind it: a full-screen panel image blocks
// what lies under it even when it is fully transparent.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class UiPainter;

class UiGraphic : public Behaviour {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Laid over the colour by the button that owns this graphic (pressed, disabled looks).
    Color stateTint = Color::White();

    // The colour drawn: colour times state tint.
    Color tintedColor() const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
    }

    // Called by the UiSystem in draw order, with the object laid out.
    virtual void Draw(UiPainter& painter) const = 0;

protected:
    UiGraphic() = default;
    UiGraphic(const UiGraphic&) = default;
};

}  // namespace engine
