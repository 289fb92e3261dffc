#pragma once
// A UI picture: a sprite (or a plain colour when it has none) over its RectTransform.
//
//   auto& bar = gauge.AddComponent<engine::UiImage>();
//   bar.sprite = *library.Find("panel", 0);
//   bar.type = engine::UiImage::Type::Filled;        // an HP gauge
//   bar.fillMethod = engine::UiImage::FillMethod::Horizontal;
//   bar.SetFillAmount(hp / maxHp);                   // kept within [0, 1]
//
//   panel.type = engine::UiImage::Type::Sliced;      // a 9-slice window
//   panel.border = {4, 4, 4, 4};                     // sprite pixels: left, bottom, right, top
//   panel.borderScale = 6;                           // canvas units per border pixel
//
// Simple stretches the sprite over the rectangle (or fits it, centred, with preserveAspect).
// Sliced keeps the corners at their size, stretches the edges along and the centre both ways;
// borders wider than the rectangle shrink in proportion. Filled shows only fillAmount of the
// picture: Horizontal from the left (origin 0) or the right (1), Vertical from the bottom (0) or
// the top (1), Radial360 around the centre starting at the bottom (0), right (1), top (2) or left
// (3), clockwise unless fillClockwise is off. The shown part keeps the sprite's pixels in place: it
// is cut out of the picture, never squeezed.

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiImage final : public Cloneable<UiImage, UiGraphic> {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Sprite sprite;  // without a valid sprite the image is a plain rectangle of its colour
    Type type = Type::Simple;
    bool preserveAspect = false;
    Border border;
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels times `unitsPerPixel`.
    void SetNativeSize(float unitsPerPixel = 1);

    void Draw(UiPainter& painter) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
