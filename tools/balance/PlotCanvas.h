#pragma once
// What the balance report's pictures draw with: boxes and text on an offscreen renderer, in its
// pixels (x right, y down), and the colours they share.
//
//   PlotCanvas canvas(*renderer);
//   canvas.Box(10, 10, 100, 20, kPlotBars[0]);
//   canvas.Text("Shaman", 30, 24, 6, -1, kPlotText, true);

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

inline const engine::Color kPlotBackground = engine::Color::Rgb(0x17122b);
inline const engine::Color kPlotPanel = engine::Color::Rgb(0x221a3d);
inline const engine::Color kPlotGrid = engine::Color::Rgb(0x3a3060);
inline const engine::Color kPlotTarget = engine::Color::Rgb(0x2d5a3a);
inline const engine::Color kPlotText = engine::Color::Rgb(0xf2ecff);
inline const engine::Color kPlotDim = engine::Color::Rgb(0xa89cc8);
inline const engine::Color kPlotBars[2] = {engine::Color::Rgb(0x5a8cff), engine::Color::Rgb(0xb06ae0)};  // by character
inline const engine::Color kPlotRange = engine::Color::Rgb(0xffe070);

class PlotCanvas {
public:
    explicit PlotCanvas(engine::Renderer& renderer) : renderer_(renderer) {}
    ~PlotCanvas();
    PlotCanvas(const PlotCanvas&) = delete;
    PlotCanvas& operator=(const PlotCanvas&) = delete;

    void Box(float x, float y, float w, float h, engine::Color color);
    // A line `width` pixels thick from one point to the other, drawn as a row of small boxes.
    void Line(float x0, float y0, float x1, float y1, float width, engine::Color color);
    // Text with its top at y; align -1 puts its left at x, 0 its centre, 1 its right.
    void Text(const std::string& text, int size, float x, float y, int align, engine::Color color,
              bool bold = false);

private:
    engine::Renderer& renderer_;
    std::vector<engine::TextureId> textures_;
};
