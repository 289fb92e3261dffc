/*
 * Draws plot primitives through the renderer: lines are built from boxes, and each text becomes a
 * texture of its own, held until the canvas is destroyed.
 */
#include "PlotCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiFonts.h"

// The renderer must still be usable at this point.
PlotCanvas::~PlotCanvas() {
    for (engine::TextureId texture : textures_)
        renderer_.DestroyTexture(texture);
}

void PlotCanvas::Box(float x, float y, float w, float h, engine::Color color) {
    renderer_.FillRect({x, y, w, h}, color);
}

void PlotCanvas::Line(float x0, float y0, float x1, float y1, float width, engine::Color color) {
    // Steps follow the longer axis, so squares lie at most one unit apart on it: (0,0) to (10,4)
    // takes 11. At least one step avoids dividing by zero for a point.
    const float length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Box(x0 + (x1 - x0) * t - width / 2, y0 + (y1 - y0) * t - width / 2, width, width, color);
    }
}

void PlotCanvas::Text(const std::string& text, int size, float x, float y, int align, engine::Color color,
                      bool bold) {
    const engine::RgbaImage image = engine::UiFonts::Render(bold ? engine::FontFace::SansBold : engine::FontFace::Sans,
                                                            size, 0, text, 0, engine::TextLineAlign::Left);
    if (image.Empty()) return;
    const engine::TextureId texture = renderer_.CreateTexture(image);
    textures_.push_back(texture);
    const auto w = static_cast<float>(image.Width());
    // Negative align puts the left edge at x, zero the centre, positive the right edge; y is the
    // top.
    const float left = align < 0 ? x : align == 0 ? x - w / 2 : x - w;
    renderer_.DrawQuad(texture, {0, 0, image.Width(), image.Height()},
                       engine::RectF{std::round(left), std::round(y), w, static_cast<float>(image.Height())}, color);
}
