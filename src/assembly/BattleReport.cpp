/*
 * Gathers a JSON snapshot of the running battle from the managers' shared instances. Each part is
 * added only if its manager exists, and the enemy counts also need the enemy field. Nothing in the
 * scene is changed.
 */
#include "assembly/BattleReport.h"

#include "core/GameManager.h"
#include "core/Tags.h"
#include "enemies/TimeManager.h"
#include "engine/scene/SceneObject.h"
#include "results/ResultManager.h"

namespace {

nlohmann::json Clock(const TimeManager& time) {
    return {{"minute", time.minute},
            {"seconds", time.seconds},
            {"text", TimeManager::ClockText(time.minute, time.seconds)},
            {"running", time.isGamePlaying}};
}

nlohmann::json Counters(const RunStatistics& result) {
    return {{"enemyCount", result.enemyCount},
            {"getGemCount", result.getGemCount},
            {"getCoinCount", result.getCoinCount}};
}

// Enemies are the "Enemy"-tagged children of the enemy field; scheduled pickups share the field.
void AddEnemies(const engine::SceneObject& field, nlohmann::json& report) {
    // Made an object explicitly: an empty field then reports {} instead of null, and value() below
    // would throw on a null.
    nlohmann::json byName = nlohmann::json::object();
    int total = 0;
    for (const engine::SceneObject* child : field.children()) {
        // Inactive enemies and those already marked for removal are still children of the field,
        // so they have to be filtered out here.
        if (child->tag != Tags::kEnemy || !child->activeInHierarchy() || child->isPendingRemoval()) continue;
        // A name seen for the first time starts from 0, so three Crabs count 1, 2, 3.
        byName[child->name] = byName.value(child->name, 0) + 1;
        ++total;
    }
    report["enemies"] = byName;
    report["enemyTotal"] = total;
}

}  // namespace

nlohmann::json BattleReport() {
    nlohmann::json report = nlohmann::json::object();
    if (const TimeManager* time = TimeManager::Inst.get()) report["clock"] = Clock(*time);
    if (const ResultManager* result = ResultManager::Inst.get())
        report["counters"] = Counters(result->statistics);
    const GameManager* game = GameManager::Inst.get();
    // Either a missing GameManager or an unset field ends in null here, and both enemy entries are
    // then left out.
    if (const engine::SceneObject* field = game ? game->enemyField.get() : nullptr)
        AddEnemies(*field, report);
    return report;
}
