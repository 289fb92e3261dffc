#include "app/RunReport.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "engine/app/SplashScreen.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "scene/BattleReport.h"
#include "scene/HeroReport.h"

namespace {

// Where the game stands: "splash", "title", "run" or "gameover".
std::string GameState() {
    if (!engine::SplashScreen::IsFinished()) return "splash";
    Player* hero = GameManager::Inst ? GameManager::Inst->player.get() : nullptr;
    if (!hero || !hero->sceneObject().activeInHierarchy()) return "title";
    return hero->isDead ? "gameover" : "run";
}

// A fingerprint of every live object's name, activity and place: two runs with the same seed
// and the same inputs must end with the same one.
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
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string CharacterId(CharacterName name) {
    return name == CharacterName::Shaman ? "shaman" : "battle-priest";
}

}  // namespace

std::string BuildRunReport(const engine::Scene& scene, const RunFigures& figures) {
    nlohmann::ordered_json report;
    report["frames"] = figures.frames;
    report["seconds"] = figures.seconds;
    report["state"] = GameState();
    if (PlayerManager::Inst) report["character"] = CharacterId(PlayerManager::Inst->selectCharacter);
    if (Player* hero = GameManager::Inst ? GameManager::Inst->player.get() : nullptr) {
        engine::Vec3 at = hero->sceneObject().position();
        report["hero"] = {{"x", at.x}, {"y", at.y}};
        report["hero"].update(nlohmann::ordered_json(HeroReport()));
    }
    report["battle"] = BattleReport();
    nlohmann::ordered_json tags = nlohmann::ordered_json::object();
    for (const auto& [tag, count] : scene.CountActiveByTag())
        tags[tag] = count;
    report["tags"] = tags;
    report["stateHash"] = StateHash(scene);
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
