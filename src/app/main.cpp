// The game's entry point: reads the command line, builds the scene and runs it.

#include "app/LaunchOptions.h"
#include "app/RunReport.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr float kDefaultHeadlessSeconds = 10.0f;

RunFigures RunHeadless(engine::Scene& scene, float seconds) {
    RunFigures figures;
    auto frames = static_cast<unsigned long long>(seconds / kHeadlessStep + 0.5f);
    for (unsigned long long i = 0; i < frames; ++i)
        scene.Frame(kHeadlessStep);
    figures.frames = frames;
    figures.seconds = scene.clock().unscaledTime;
    return figures;
}
}  // namespace

int main(int argc, char** argv) {
    ParsedCommandLine parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const LaunchOptions& options = *parsed.options;

    engine::Random::Seed(options.seed);
    engine::Scene scene;
    scene.FinishLoading();

    float seconds = options.seconds > 0 ? options.seconds : kDefaultHeadlessSeconds;
    RunFigures figures = RunHeadless(scene, seconds);
    if (!options.reportPath.empty() && !WriteRunReport(options.reportPath, BuildRunReport(scene, figures)))
        return 1;
    return 0;
}
