#include "app/RunReport.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Scene.h"

std::string BuildRunReport(const engine::Scene& scene, const RunFigures& figures) {
    nlohmann::ordered_json report;
    report["frames"] = figures.frames;
    report["seconds"] = figures.seconds;
    nlohmann::ordered_json tags = nlohmann::ordered_json::object();
    for (const auto& [tag, count] : scene.CountActiveByTag())
        tags[tag] = count;
    report["tags"] = tags;
    return report.dump(2);
}

bool WriteRunReport(const std::string& path, const std::string& report) {
    if (path == "-") {
        std::fwrite(report.data(), 1, report.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << report << '\n';
    if (!out) {
        engine::Log::Warning("could not write the report to " + path);
        return false;
    }
    return true;
}
