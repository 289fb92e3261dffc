// The balance report's helper: writes the saves of the talent set-ups the report compares, and
// turns the reports of the game's sessions into a table and a picture. scripts/balance.sh runs it.
//
//   balance_tool saves ASSETS OUT      # OUT/saves/<id>/save.json for each set-up but the fresh
//                                      # save; prints the set-up ids, one a line
//   balance_tool report ASSETS OUT     # reads OUT/runs/<id>/<profile>/<character>-<seed>.json,
//                                      # writes OUT/balance.md and the pictures OUT/balance*.png,
//                                      # prints the tables
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "BalanceCharts.h"
#include "BalanceConfigs.h"
#include "BalancePlot.h"
#include "BalanceResults.h"
#include "BalanceTargets.h"

#include <nlohmann/json.hpp>

namespace {

// The survival a fresh save aims at, in seconds: the green band of the picture.
constexpr double kTargetFrom = 240;
constexpr double kTargetTo = 480;

int Saves(const std::vector<BalanceConfig>& configs, const std::filesystem::path& out) {
    for (const BalanceConfig& config : configs) {
        if (config.id != "fresh" && !WriteSave(config, out / "saves" / config.id)) return 1;
        std::printf("%s\n", config.id.c_str());
    }
    return 0;
}

// A fresh save's level cap, from the run parameters.
int LevelCap(const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "scene" / "run_parameters.json";
    std::ifstream in(file);
    const nlohmann::json parameters = nlohmann::json::parse(in, nullptr, false);
    if (parameters.is_discarded()) throw std::runtime_error("cannot read " + file.string());
    return parameters.at("base").at("defaultPlayerMaxLevel").get<int>();
}

int Report(const std::vector<BalanceConfig>& configs, const std::filesystem::path& assets,
           const std::filesystem::path& out) {
    const BalanceResults results = BalanceResults::Read(configs, out / "runs");
    if (results.cells().empty() && results.sessions().empty()) {
        std::fprintf(stderr, "no session reports in %s\n", (out / "runs").c_str());
        return 1;
    }
    const BalanceTargets targets(results, out / "runs", LevelCap(assets));
    const std::string table = "## First runs\n\n" + results.Table() + "\n## Level pace\n\n" +
                              targets.PaceTable() + "\n## Sessions\n\n" + targets.SessionTable() +
                              "\n## Targets\n\n" + targets.Table();
    std::ofstream(out / "balance.md") << table;
    std::fputs(table.c_str(), stdout);
    if (!results.cells().empty() &&
        (!DrawBalancePlot(results, (out / "balance.png").string(), kTargetFrom, kTargetTo) ||
         !DrawLevelPace(results, (out / "balance-levels.png").string())))
        return 1;
    if (!results.sessions().empty() && !DrawSessions(results, (out / "balance-sessions.png").string())) return 1;
    std::printf("\nwritten: %s and its pictures\n", (out / "balance.md").c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc == 4 ? argv[1] : "";
    if (command != "saves" && command != "report") {
        std::fprintf(stderr, "usage: balance_tool saves|report ASSETS OUT\n");
        return 2;
    }
    try {
        const std::vector<BalanceConfig> configs = BalanceConfigs(argv[2]);
        return command == "saves" ? Saves(configs, argv[3]) : Report(configs, argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "balance_tool: %s\n", e.what());
        return 1;
    }
}
