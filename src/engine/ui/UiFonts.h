#pragma once
// The game's fonts, opened through SDL2_ttf on first use and kept for the process.
//
//   engine::FontFace face = engine::PickFontFace("スタート", false);   // FontFace::Japanese
//   engine::RgbaImage text = engine::UiFonts::Render(face, 48, 0, "Start", 0, engine::TextLineAlign::Center);
//
// DejaVu Sans (and its bold) for Latin, Greek and Cyrillic text; IPA Gothic for text holding any
// East Asian character (U+2E80 and above: kana, kanji, full-width forms), in its synthetic bold when
// bold is asked. A font file that cannot be opened is logged once; text in it renders empty.

#include <string>

#include "engine/render/RgbaImage.h"

namespace engine {

enum class FontFace { Sans, SansBold, Japanese, JapaneseBold };
enum class TextLineAlign { Left, Center, Right };

FontFace PickFontFace(const std::string& utf8, bool bold);

class UiFonts {
public:
    // White text on transparent, lines broken at '\n' and, when wrapWidth > 0, at that width in
    // pixels. outlinePx > 0 renders the glyphs' rim of that thickness instead of the glyphs, grown
    // by outlinePx on every side. Empty text gives an empty image.
    static RgbaImage Render(FontFace face, int pixelSize, int outlinePx, const std::string& utf8,
                            int wrapWidth, TextLineAlign align);
    // The pixel size Render would give without an outline (width of the widest line, height of
    // all lines), without rendering.
    static void Measure(FontFace face, int pixelSize, const std::string& utf8, int& width, int& height);
};

}  // namespace engine
