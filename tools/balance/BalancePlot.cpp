/*
 * Draws one panel of horizontal bars per character and saves the picture as a PNG. DrawBalancePlot
 * first finds a time axis long enough for the target band and the longest run, then passes it to
 * DrawPanel for both characters, so bars can be compared across panels. Each DrawPanel call
 * returns its bottom edge, from which the next panel starts.
 */
#include "BalancePlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "PlotCanvas.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 1600;  // the renderer's portrait shape
constexpr float kLabelRight = 190;
constexpr float kAxisLeft = 205;
constexpr float kAxisRight = 870;
constexpr float kRowHeight = 54;
constexpr float kBarHeight = 20;

// Builds the line under a bar, such as "312 s   Lv 14   250 kills   40 coins". Coins appear only
// when at least one run has a coin figure, and the note on living heroes only when a run was
// unfinished.
std::string Figures(const BalanceCell& cell) {
    char coins[32] = "";
    if (cell.coins.count > 0) std::snprintf(coins, sizeof coins, "   %.0f coins", cell.coins.median);
    char text[160];
    std::snprintf(text, sizeof text, "%.0f s   Lv %.0f   %.0f kills%s", cell.survival.median,
                  cell.level.median, cell.kills.median, coins);
    std::string line = text;
    if (cell.unfinished > 0)
        line += "   (" + std::to_string(cell.unfinished) + " of " + std::to_string(cell.sessions) +
                " alive at the end)";
    return line;
}

// One character's rows from `top`; returns the bottom of the panel.
float DrawPanel(PlotCanvas& canvas, const BalanceResults& results, const std::string& character, int colour,
                float top, double axisSeconds, double targetFrom, double targetTo) {
    std::vector<const BalanceCell*> rows;
    for (const BalanceCell& cell : results.cells())
        if (cell.character == character) rows.push_back(&cell);
    if (rows.empty()) return top;
    const float bodyTop = top + 44;
    // The title takes 44 pixels, each row 54 and the axis labels 30, so three rows make a panel of
    // 236 pixels.
    const float bottom = bodyTop + kRowHeight * static_cast<float>(rows.size()) + 30;
    auto xOf = [&](double seconds) {
        return kAxisLeft + static_cast<float>(seconds / axisSeconds) * (kAxisRight - kAxisLeft);
    };
    canvas.Box(10, top, kWidth - 20, bottom - top, kPlotPanel);
    canvas.Text(CharacterLabel(character), 30, 24, top + 6, -1, kPlotText, true);
    // The target band goes down before the grid and the bars, so that both stay visible on top of
    // it.
    canvas.Box(xOf(targetFrom), bodyTop, xOf(targetTo) - xOf(targetFrom), bottom - 30 - bodyTop, kPlotTarget);
    for (int minute = 0; minute * 60 <= axisSeconds; ++minute) {
        const float x = xOf(minute * 60.0);
        canvas.Box(x, bodyTop, 1, bottom - 30 - bodyTop, kPlotGrid);
        canvas.Text(std::to_string(minute) + (minute == 0 ? " min" : ""), 16, x, bottom - 26, 0, kPlotDim);
    }
    float y = bodyTop;
    for (const BalanceCell* cell : rows) {
        const float barTop = y + 6;
        canvas.Text(cell->profile + ", " + cell->config->label, 19, kLabelRight, barTop - 1, 1, kPlotText);
        canvas.Box(kAxisLeft, barTop, xOf(cell->survival.median) - kAxisLeft, kBarHeight, kPlotBars[colour]);
        const float middle = barTop + kBarHeight / 2;
        canvas.Box(xOf(cell->survival.min), middle - 1, xOf(cell->survival.max) - xOf(cell->survival.min), 3,
                   kPlotRange);
        // Each dot is 7 pixels wide and starts 3 to the left, which centres it on its seed's time.
        for (const auto& [seed, seconds] : cell->survivalBySeed)
            canvas.Box(xOf(seconds) - 3, middle - 3, 7, 7, kPlotRange);
        canvas.Text(Figures(*cell), 15, kAxisLeft + 4, barTop + kBarHeight + 3, -1, kPlotDim);
        y += kRowHeight;
    }
    return bottom;
}

}  // namespace

bool DrawBalancePlot(const BalanceResults& results, const std::string& path, double targetFrom,
                     double targetTo) {
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(kWidth, kHeight);
    if (!renderer) return false;
    double longest = targetTo;
    for (const BalanceCell& cell : results.cells())
        longest = std::max(longest, cell.survival.max);
    // Rounding up to whole minutes ends the axis on a labelled grid line: a longest run of 312 s
    // gives 360 s.
    const double axisSeconds = std::ceil(longest / 60.0) * 60.0;
    {
        PlotCanvas canvas(*renderer);
        renderer->BeginFrame(kPlotBackground);
        canvas.Text("Survival of the first run, by talents", 32, kWidth / 2.0f, 14, 0, kPlotText, true);
        canvas.Text(
            "bar: median   line: lowest to highest   dots: the seeds   green: the aim for a fresh save", 16,
            kWidth / 2.0f, 56, 0, kPlotDim);
        float top = 88;
        for (int c = 0; c < 2; ++c)
            top = DrawPanel(canvas, results, BalanceResults::kCharacters[c], c, top, axisSeconds, targetFrom,
                            targetTo) +
                  12;
        renderer->EndFrame();
    }
    return renderer->SavePng(path);
}
