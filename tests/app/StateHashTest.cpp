// The replay's state hash: it must tell apart two states a player would see as different, the
// purse, the talents, the hero, the clocks and the counters, not only where objects stand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/RunReport.h"
#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "engine/scene/Scene.h"
#include "meta/PowerUpManager.h"
#include "pickups/ExpManager.h"
#include "player/HP.h"
#include "player/Player.h"
#include "results/ResultManager.h"
#include "assembly/GameScene.h"

namespace {

// The changes pile up and none is undone, and each new hash is compared with all the earlier ones,
// not just the last. A hash that falls back to an earlier value therefore fails too.
TEST(StateHash, ChangesWithEveryValueOfTheGameThatTheReportShows) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    // Half a second of play comes before the first hash. No frame runs after it, so only the
    // listed changes can move the state.
    for (int i = 0; i < 30; ++i)
        scene.Frame(1.0f / 60.0f);
    GameManager& game = *GameManager::Inst;
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"purse", [&] { game.purse.Set(game.purse.coins() + 1); }},
        {"talent", [] { PowerUpManager::Inst->powerUpLevelList[2] += 1; }},
        {"shaman talent", [] { PowerUpManager::Inst->powerUpLevelList2[0] += 1; }},
        {"hero hit points", [&] { game.player->hp->currentHP -= 0.5f; }},
        {"hero level", [] { ExpManager::Inst->currentLevel += 1; }},
        {"hero experience", [] { ExpManager::Inst->currentExp += 1; }},
        {"battle clock", [] { TimeManager::Inst->seconds += 0.25f; }},
        {"kill counter", [] { ResultManager::Inst->statistics.enemyCount += 1; }},
        {"gem counter", [] { ResultManager::Inst->statistics.getGemCount += 1; }},
        {"scene clock", [&] { scene.clock().time += 0.5; }},
    };
    // The unchanged scene is the baseline. It is hashed again at once, because if two calls
    // without a change between them differed, the inequalities below would prove nothing.
    std::vector<std::string> seen{StateHash(scene)};
    EXPECT_EQ(StateHash(scene), seen.front()) << "the same state hashes the same";
    for (const auto& [what, change] : changes) {
        change();
        const std::string hash = StateHash(scene);
        // Ten changes give 1 + 2 + ... + 10 = 55 comparisons.
        for (const std::string& before : seen)
            EXPECT_NE(hash, before) << "the hash misses the " << what;
        // Added only after the comparisons, or the hash would be checked against itself.
        seen.push_back(hash);
    }
}

}  // namespace
