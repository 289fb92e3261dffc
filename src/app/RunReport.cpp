#include "app/RunReport.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/TitleManager.h"
#include "engine/app/SplashScreen.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "meta/PowerUpManager.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "results/ResultManager.h"
#include "assembly/BattleReport.h"
#include "assembly/HeroReport.h"
#include "assembly/WeaponsReport.h"

std::string GameState() {
    if (!engine::SplashScreen::IsFinished()) return "splash";
    Player* hero = GameManager::Inst ? GameManager::Inst->player.get() : nullptr;
    if (!hero || !hero->sceneObject().activeInHierarchy()) return "title";
    if (!hero->isDead) return "run";
    // After a run the fallen hero stays on the field, behind the result screen and the title.
    const TitleManager* title = TitleManager::Inst.get();
    if (title && title->titleCanvas && title->titleCanvas->activeInHierarchy()) return "title";
    const ResultManager* result = ResultManager::Inst.get();
    if (result && result->screen.result && result->screen.result->activeInHierarchy()) return "result";
    return "gameover";
}

namespace {

// Any character other than the shaman is reported as the battle priest.
std::string CharacterId(CharacterName name) {
    return name == CharacterName::Shaman ? "shaman" : "battle-priest";
}

// Every run that has been through the result screen, oldest first.
nlohmann::ordered_json FinishedRuns() {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    if (!ResultManager::Inst) return runs;
    for (const RunRecord& run : ResultManager::Inst->statistics.finishedRuns)
        runs.push_back({{"character", CharacterId(run.character)},
                        {"survivalSeconds", run.survivalSeconds},
                        {"level", run.level},
                        {"kills", run.kills},
                        {"coinsEarned", run.coinsEarned},
                        {"advertTaken", run.advertTaken},
                        {"levelUps", run.levelUps},
                        {"talentLevels", run.talentLevels}});
    return runs;
}

// What the report says of the game itself, beside the loop's own figures.
nlohmann::ordered_json GameReport(const engine::Scene& scene) {
    nlohmann::ordered_json report;
    report["state"] = GameState();
    if (PlayerManager::Inst) report["character"] = CharacterId(PlayerManager::Inst->currentPlayerClass);
    if (Player* hero = GameManager::Inst ? GameManager::Inst->player.get() : nullptr) {
        engine::Vec3 at = hero->sceneObject().position();
        report["hero"] = {{"x", at.x}, {"y", at.y}};
        report["hero"].update(nlohmann::ordered_json(HeroReport()));
    }
    report["battle"] = BattleReport();
    report["weapons"] = WeaponsReport();
    nlohmann::ordered_json tags = nlohmann::ordered_json::object();
    for (const auto& [tag, count] : scene.CountActiveByTag())
        tags[tag] = count;
    report["tags"] = tags;
    // What the save holds at exit: the purse and every talent level, by character.
    if (GameManager::Inst && PowerUpManager::Inst) {
        const PowerUpManager& shop = *PowerUpManager::Inst;
        report["save"] = {
            // A float, as the report has always written it.
            {"coin", static_cast<float>(GameManager::Inst->purse.coins())},
            {"talents", {{"battle-priest", shop.powerUpLevelList}, {"shaman", shop.powerUpLevelList2}}}};
    }
    report["runs"] = FinishedRuns();
    return report;
}

}  // namespace

std::string StateHash(const engine::Scene& scene) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    auto mix = [&hash](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= static_cast<const unsigned char*>(data)[i];
            hash *= 1099511628211ull;
        }
    };
    for (const auto& object : scene.objects()) {
        if (object->isTemplate()) continue;
        mix(object->name.data(), object->name.size());
        bool active = object->activeInHierarchy();
        mix(&active, sizeof active);
        engine::Vec3 at = object->position();
        float values[] = {at.x, at.y, at.z, object->rotation()};
        mix(values, sizeof values);
    }
    // Everything the report tells of the game (the purse, the talents, the hero, the battle's
    // clock and counters, the weapons, the finished runs), and the scene's own clock.
    const std::string game = GameReport(scene).dump();
    mix(game.data(), game.size());
    const engine::Clock& clock = scene.clock();
    const double times[] = {clock.time, clock.unscaledTime, clock.fixedAccumulator, clock.timeScale};
    mix(times, sizeof times);
    mix(&clock.frameCount, sizeof clock.frameCount);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string BuildRunReport(const engine::Scene& scene, const RunFigures& figures) {
    nlohmann::ordered_json report;
    report["frames"] = figures.frames;
    report["seconds"] = figures.seconds;
    report.update(GameReport(scene));
    report["stateHash"] = StateHash(scene);
    return report.dump(2);
}

bool WriteRunReport(const std::string& path, const std::string& report) {
    if (path == "-") {
        std::fwrite(report.data(), 1, report.size(), stdout);
        std::fputc('\n', stdout);
        // The flush brings out a failure while it can still be reported, and ferror catches one
        // from the writes before it.
        if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
        engine::Log::Warning("could not write the report to standard output");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << report << '\n';
    out.close();  // a full disk shows only when the last bytes go out
    // One test covers opening, writing and closing, since a failure in any of them stays set in
    // the stream.
    if (!out) {
        engine::Log::Warning("could not write the report to " + path);
        return false;
    }
    return true;
}
