// The hit-point gauge: healing caps at the maximum, hits have no floor, the fill follows within
// [0, 1], and every Init starts full.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiImage.h"
#include "player/HP.h"

namespace {

// Puts one gauge through damage and healing, calling Init before each case so that no case
// inherits hit points from the last. Init takes the maximum from the game's life, which works
// although the GameManager component is disabled.
TEST(HP, HealsUpToTheMaximumAndEmptiesBelowZero) {
    engine::Scene scene;
    auto& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    game.SetEnabled(false);
    game.life = 100;
    engine::SceneObject& gaugeObject = scene.CreateObject("Gauge");
    auto& gauge = gaugeObject.AddComponent<engine::UiImage>();
    auto& hp = gaugeObject.AddComponent<HP>();
    hp.gauge = &gauge;
    scene.FinishLoading();

    struct Case {
        const char* what;
        float damage;
        float heal;
        float hp;
        float fill;
    };
    // Damage comes first, then healing: 100 - 10 + 30 stops at 100, while 100 - 50 + 30 gives 80
    // and a fill of 0.8.
    const std::vector<Case> cases = {
        {"healing at full", 0, 20, 100, 1},
        {"healing past the top", 10, 30, 100, 1},
        {"healing below the top", 50, 30, 80, 0.8f},
        {"a hit larger than what is left", 130, 0, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hp.Init();
        hp.ReduceHP(c.damage);
        if (c.heal > 0) hp.IncreaseHP(c.heal);
        EXPECT_FLOAT_EQ(hp.currentHP, c.hp);
        EXPECT_FLOAT_EQ(gauge.fillAmount(), c.fill);
    }

    // Changing life takes effect at the next Init, which also moves the healing cap to 40.
    game.life = 40;  // a new run with other talents
    hp.Init();
    EXPECT_FLOAT_EQ(hp.currentHP, 40);
    EXPECT_FLOAT_EQ(gauge.fillAmount(), 1);
    hp.IncreaseHP(10);
    EXPECT_FLOAT_EQ(hp.currentHP, 40);
}

}  // namespace
