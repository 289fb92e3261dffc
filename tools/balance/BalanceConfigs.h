#pragma once
// The talent set-ups the balance report compares: a fresh save, every talent at its maximum, and
// each talent alone at its maximum, for both characters at once (a save holds both level lists).
//
//   std::vector<BalanceConfig> configs = BalanceConfigs("assets");
//   WriteSave(configs[1], "out/saves/all");   // out/saves/all/save.json, as the game writes it

#include <filesystem>
#include <string>
#include <vector>

struct BalanceConfig {
    std::string id;     // a folder name: "fresh", "all", or the talent's title in lower case ("attack-speed")
    std::string label;  // what the table and the plot show
    std::vector<int> battlePriestLevels;  // in talent order
    std::vector<int> shamanLevels;
};

// Read from the shop's data in ASSETS/scene/shop.json; throws std::runtime_error when it cannot.
std::vector<BalanceConfig> BalanceConfigs(const std::filesystem::path& assets);

// Writes the save a player with these talents and an empty purse would have; false on failure.
bool WriteSave(const BalanceConfig& config, const std::filesystem::path& folder);
