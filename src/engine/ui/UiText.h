#pragma once
// A UI text label drawn with SDL2_ttf.
//
//   auto& label = coin.AddComponent<engine::UiText>();
//   label.text = engine::NumberFormat::General(purse);
//   label.fontSize = 56;                                // canvas units
//   label.alignment = engine::TextAlign::MiddleRight;
//   label.color = engine::Color::Rgb(0xffe070);
//   label.outline = true;                               // dark rim, readable over the field
//                                                       // (it fades more slowly than the letters)
//
// The font is picked from the text: DejaVu Sans (regular or bold), or IPA Gothic when the text
// holds Japanese characters (see UiFonts.h). Lines break at '\n' and, with wrap on, where a line
// would leave the rectangle; the block is placed in the rectangle by the alignment.
//
// Rendered text is kept as a texture per (text, font, pixel size, outline) by the UiSystem and
// reused while it stays the same. Labels are no raycast target unless set so: a press on a
// button's label goes through to the button's own image. Without a renderer (headless) nothing is drawn, and
// preferredSize() still measures the text.

#include <string>

#include "engine/ui/UiFonts.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class UiText final : public Cloneable<UiText, UiGraphic> {
public:
    std::string text;  // UTF-8
    float fontSize = 36;
    bool bold = false;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 3;  // canvas units

    UiText() { raycastTarget = false; }

    FontFace face() const { return PickFontFace(text, bold); }
    // The text's size in canvas units, unwrapped.
    Vec2 preferredSize() const;

    void Draw(UiPainter& painter) const override;
};

}  // namespace engine
