// The run's counters: each operation adds one to its own counter, and a run start zeroes only
// the run's knife, kill and gem counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "results/ResultManager.h"

namespace {

// Drives five counting methods through one table that pairs each method with the field it should
// raise and with whether Init keeps that field. Each row is called a different number of times, so
// a method that raised another row's counter would leave two wrong totals. Init then runs on these
// non-zero values, which lets the last loop tell a kept counter from a cleared one.
TEST(ResultManager, EachCountAddsOneToItsOwnCounterAndInitKeepsCoinsAndAngels) {
    engine::Scene scene;
    ResultManager& result = scene.CreateObject("ResultManager").AddComponent<ResultManager>();
    scene.FinishLoading();

    struct Counter {
        std::function<void()> count;
        std::int32_t ResultManager::*field;
        bool keptByInit;
    };
    const std::vector<Counter> counters = {
        {[&] { result.EnemyCount(); }, &ResultManager::enemyCount, false},
        {[&] { result.GetGemCount(); }, &ResultManager::getGemCount, false},
        {[&] { result.GetCoinCount(); }, &ResultManager::getCoinCount, true},
        {[&] { result.KnifeCount(); }, &ResultManager::throwKnife, false},
        {[&] { result.AngelCount(); }, &ResultManager::angelCount, true},
    };
    // Row i is called i + 1 times, giving totals of 1, 2, 3, 4 and 5.
    for (std::size_t i = 0; i < counters.size(); ++i) {
        for (std::size_t times = 0; times <= i; ++times)
            counters[i].count();
    }
    for (std::size_t i = 0; i < counters.size(); ++i)
        EXPECT_EQ(result.*counters[i].field, static_cast<std::int32_t>(i + 1)) << "counter " << i;

    result.Init();
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const auto expected = counters[i].keptByInit ? static_cast<std::int32_t>(i + 1) : 0;
        EXPECT_EQ(result.*counters[i].field, expected) << "counter " << i;
    }
}

}  // namespace
