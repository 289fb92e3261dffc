/*
 * Builds the list of talent set-ups from the shop's data and writes any one of them as a save.
 * ReadPage loads each character's page into lists indexed by talent, and BalanceConfigs combines
 * the two pages into a set-up without talents, one with all of them, and one for each talent.
 * WriteSave then stores a set-up's two level lists through the save store.
 */
#include "BalanceConfigs.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/save/SaveStore.h"

namespace {

// The keys the game's save data keeps the purse and the two characters' talent levels under.
const char* const kCoin = "Coin";
const char* const kBattlePriestLevels = "PowerUp";
const char* const kShamanLevels = "PowerUp2";

struct Page {
    std::vector<std::string> titles;  // by talent
    std::vector<int> maxLevels;
};

Page ReadPage(const nlohmann::json& page) {
    const nlohmann::json& talents = page.at("talents");
    Page read;
    read.titles.resize(talents.size());
    read.maxLevels.resize(talents.size());
    for (const nlohmann::json& talent : talents) {
        // The talent's own ID decides its slot, so the order in the JSON does not matter. The IDs
        // must run from 0 to one less than the number of talents.
        const auto id = talent.at("powerUpID").get<std::size_t>();
        if (id >= talents.size()) throw std::runtime_error("a talent's powerUpID is out of range");
        read.titles[id] = talent.at("title").get<std::string>();
        read.maxLevels[id] = talent.at("maxLevel").get<int>();
    }
    return read;
}

// A run of other characters becomes a single dash, and none is put at the start: "Attack Speed"
// gives "attack-speed".
std::string FolderName(const std::string& title) {
    std::string id;
    for (char c : title) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!id.empty() && id.back() != '-')
            id += '-';
    }
    return id;
}

}  // namespace

std::vector<BalanceConfig> BalanceConfigs(const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "scene" / "shop.json";
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const nlohmann::json shop = nlohmann::json::parse(in);
    const Page priest = ReadPage(shop.at("battlePriest"));
    const Page shaman = ReadPage(shop.at("shaman"));
    // One index and one title serve both characters in a set-up, so the pages must agree on the
    // titles and their order; the maximum levels may differ.
    if (priest.titles != shaman.titles) throw std::runtime_error("the two pages list other talents");

    const std::vector<int> none(priest.maxLevels.size(), 0);
    std::vector<BalanceConfig> configs = {{"fresh", "fresh save", none, none},
                                          {"all", "all talents", priest.maxLevels, shaman.maxLevels}};
    for (std::size_t t = 0; t < priest.titles.size(); ++t) {
        BalanceConfig alone{FolderName(priest.titles[t]), priest.titles[t], none, none};
        alone.battlePriestLevels[t] = priest.maxLevels[t];
        alone.shamanLevels[t] = shaman.maxLevels[t];
        configs.push_back(alone);
    }
    return configs;
}

bool WriteSave(const BalanceConfig& config, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    engine::SaveStore store(folder);
    store.SetFloat(kCoin, 0);
    store.SetIntList(kBattlePriestLevels, config.battlePriestLevels);
    store.SetIntList(kShamanLevels, config.shamanLevels);
    return store.Save();
}
