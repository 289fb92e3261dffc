/*
 * Turns balance figures into two pictures of stacked line charts. Each public function gathers its
 * cells into Series, grouped into one titled panel per profile, and hands them to Draw, which
 * renders offscreen and saves a PNG. Draw shares the height out among the panels, and DrawChart
 * scales each one to its own data, so the axes of two panels can differ. A character keeps the
 * same colour index in both pictures.
 */
#include "BalanceCharts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "BalanceTargets.h"
#include "PlotCanvas.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 1600;  // the renderer's portrait shape
constexpr float kLeft = 90, kRight = 870;

struct Series {
    std::string label;
    int colour = 0;
    std::vector<std::pair<double, double>> points;  // x, y
    double mark = -1;                               // an x to mark with a dotted line; -1: none
};

// Picks a round distance between grid lines: the first of 1, 2, 5 or 10 times a power of ten that
// is not below range / lines. A range of 1200 with 8 lines gives 150 raw, a power of 100 and so a
// step of 200.
double NiceStep(double range, int lines) {
    const double raw = range / lines;
    // The floor of 1e-9 keeps log10 away from zero when the range is zero.
    const double power = std::pow(10.0, std::floor(std::log10(std::max(raw, 1e-9))));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (raw <= f * power) return f * power;
    return 10 * power;
}

// One panel of line charts from `top`, `height` pixels tall; returns its bottom.
float DrawChart(PlotCanvas& canvas, float top, float height, const std::string& title, const std::string& xUnit,
                const std::string& yUnit, const std::vector<Series>& series) {
    // Both maxima start at 1, so xOf and yOf never divide by zero, even for a chart without
    // points.
    double xMax = 1, yMax = 1;
    for (const Series& s : series)
        for (const auto& [x, y] : s.points) {
            xMax = std::max(xMax, x);
            yMax = std::max(yMax, y);
        }
    const float plotTop = top + 50, plotBottom = top + height - 40;
    auto xOf = [&](double x) { return kLeft + static_cast<float>(x / xMax) * (kRight - kLeft); };
    auto yOf = [&](double y) { return plotBottom - static_cast<float>(y / yMax) * (plotBottom - plotTop); };
    canvas.Box(10, top, kWidth - 20, height, kPlotPanel);
    canvas.Text(title, 26, 24, top + 8, -1, kPlotText, true);
    const double xStep = NiceStep(xMax, 8), yStep = NiceStep(yMax, 6);
    // The step is added up in floating point; the small margin keeps a last line that falls on the
    // maximum.
    for (double x = 0; x <= xMax + 1e-9; x += xStep) {
        canvas.Box(xOf(x), plotTop, 1, plotBottom - plotTop, kPlotGrid);
        canvas.Text(std::to_string(static_cast<long>(x)) + (x == 0 ? " " + xUnit : ""), 15, xOf(x), plotBottom + 6,
                    0, kPlotDim);
    }
    for (double y = 0; y <= yMax + 1e-9; y += yStep) {
        canvas.Box(kLeft, yOf(y), kRight - kLeft, 1, kPlotGrid);
        canvas.Text(std::to_string(static_cast<long>(y)) + (y == 0 ? " " + yUnit : ""), 15, kLeft - 8, yOf(y) - 9,
                    1, kPlotDim);
    }
    // The legend is laid out from the right edge in reverse, which leaves the first series
    // leftmost. Label widths are estimated at 10 pixels a character plus a gap of 30, so the six
    // letters of Shaman move the next label 90 pixels left.
    float legend = kRight;
    for (auto it = series.rbegin(); it != series.rend(); ++it) {
        canvas.Text(it->label, 17, legend, top + 14, 1, kPlotBars[it->colour]);
        legend -= 16 * static_cast<float>(it->label.size()) / 1.6f + 30;
    }
    for (const Series& s : series) {
        if (s.mark >= 0)
            for (float y = plotTop; y < plotBottom; y += 12)
                canvas.Box(xOf(s.mark) - 1, y, 3, 6, kPlotBars[s.colour]);
        for (std::size_t i = 1; i < s.points.size(); ++i)
            canvas.Line(xOf(s.points[i - 1].first), yOf(s.points[i - 1].second), xOf(s.points[i].first),
                        yOf(s.points[i].second), 3, kPlotBars[s.colour]);
    }
    return top + height;
}

bool Draw(const std::string& path, const std::string& heading, const std::string& note,
          const std::vector<std::pair<std::string, std::vector<Series>>>& panels, const std::string& xUnit,
          const std::string& yUnit) {
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateOffscreen(kWidth, kHeight);
    if (!renderer) return false;
    {
        PlotCanvas canvas(*renderer);
        renderer->BeginFrame(kPlotBackground);
        canvas.Text(heading, 32, kWidth / 2.0f, 14, 0, kPlotText, true);
        canvas.Text(note, 16, kWidth / 2.0f, 56, 0, kPlotDim);
        // Each panel gives up 12 pixels for the gap under it: two panels get 1500 / 2 - 12 = 738
        // pixels each.
        const float height = (kHeight - 100.0f) / static_cast<float>(std::max<std::size_t>(panels.size(), 1)) - 12;
        float top = 88;
        for (const auto& [title, series] : panels)
            top = DrawChart(canvas, top, height, title, xUnit, yUnit, series) + 12;
        renderer->EndFrame();
    }
    return renderer->SavePng(path);
}

}  // namespace

bool DrawLevelPace(const BalanceResults& results, const std::string& path) {
    std::vector<std::pair<std::string, std::vector<Series>>> panels;
    for (const char* profile : {"casual", "skilled"}) {
        std::vector<Series> series;
        for (int c = 0; c < 2; ++c) {
            const BalanceCell* cell = results.Find(BalanceResults::kCharacters[c], profile, "fresh");
            if (!cell) continue;
            Series s{CharacterLabel(cell->character), c, {{0, 1}}, -1};
            int level = 1;
            for (double t : MedianLevelUps(*cell)) {
                if (t > cell->survival.median) break;
                // Two points at the same time make a step instead of a slope. With level-ups at 20
                // s and 50 s and a median survival of 45 s, the line runs (0,1), (20,1), (20,2),
                // (45,2).
                s.points.push_back({t, level});
                s.points.push_back({t, ++level});
            }
            s.points.push_back({cell->survival.median, level});
            series.push_back(std::move(s));
        }
        if (!series.empty()) panels.push_back({std::string("Level of the first run, ") + profile, series});
    }
    return Draw(path, "Level over time, fresh save",
                "the median time of each level-up over the seeds, up to the median survival", panels, "s",
                "level");
}

bool DrawSessions(const BalanceResults& results, const std::string& path) {
    std::vector<std::pair<std::string, std::vector<Series>>> panels;
    for (const char* profile : BalanceResults::kProfiles) {
        std::vector<Series> series;
        for (const SessionCell& session : results.sessions()) {
            if (session.profile != profile) continue;
            const int colour = session.character == "shaman" ? 1 : 0;
            Series s{CharacterLabel(session.character), colour, {}, -1};
            const std::vector<double> medians = MedianSurvivalByRun(session);
            // Run numbers start at 1 and seconds become minutes; a run with a negative median gets
            // no point.
            for (std::size_t k = 0; k < medians.size(); ++k)
                if (medians[k] >= 0) s.points.push_back({static_cast<double>(k + 1), medians[k] / 60});
            std::vector<double> boughtOut;
            for (const auto& [seed, run] : session.boughtOutBySeed)
                if (run > 0) boughtOut.push_back(run);
            // The mark is set only when more than half of the sessions bought out the shop: 3 of 5
            // is enough, 2 of 4 is not. Its median is over those sessions alone.
            if (boughtOut.size() * 2 > session.boughtOutBySeed.size()) s.mark = SpreadOf(boughtOut).median;
            series.push_back(std::move(s));
        }
        if (!series.empty()) panels.push_back({std::string("Survival per run, ") + profile, series});
    }
    if (panels.empty()) return false;
    return Draw(path, "Sessions from a fresh save",
                "median survival of each run over the sessions; dotted: the run that bought out the shop (median)",
                panels, "run", "min");
}
