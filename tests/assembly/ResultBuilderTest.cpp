// The result screen as the shipped data builds it: from the game-over button through the result
// window and its buttons back to the title.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/TitleManager.h"
#include "engine/ui/UiText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "results/ResultManager.h"
#include "assembly/GameScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs frames until the button takes a click; false after `seconds`.
bool ClickWhenShown(engine::Scene& scene, const char* name, float seconds) {
    auto& ui = scene.System<engine::UiSystem>();
    for (float t = 0; t < seconds; t += kFrame) {
        if (ui.ClickButton(name)) return true;
        scene.Frame(kFrame);
    }
    return false;
}

TEST(ResultBuilder, GameOverLeadsThroughTheResultWindowBackToTheTitle) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    ASSERT_TRUE(ClickWhenShown(scene, "OpenCharacterSelect", 10));
    ASSERT_TRUE(ClickWhenShown(scene, "ShamanBox", 1));
    ASSERT_TRUE(ClickWhenShown(scene, "GameStartButton", 1));
    scene.Frame(kFrame);
    ResultManager& result = *ResultManager::Inst;
    result.GetCoinCount();

    GameManager::Inst->GameOver();
    ASSERT_TRUE(ClickWhenShown(scene, "gameOverButton", 5));
    scene.Frame(kFrame);
    EXPECT_TRUE(result.screen.result->activeInHierarchy());
    EXPECT_FLOAT_EQ(GameManager::Inst->purse.coins(), 11);  // the run's coin and the first-result gift

    // The bonus is offered first; its caption carries the first result's multiplier.
    ASSERT_TRUE(ClickWhenShown(scene, "adButton", 10));
    EXPECT_EQ(result.screen.adButtonText->text, "Coin x 10");
    ASSERT_TRUE(ClickWhenShown(scene, "gotoTitleButton", 10));
    scene.Frame(kFrame);
    EXPECT_FALSE(result.screen.result->activeInHierarchy());
    EXPECT_TRUE(TitleManager::Inst->titleCanvas->activeInHierarchy());
    EXPECT_EQ(result.statistics.getCoinCount, 0);
    EXPECT_EQ(result.statistics.finishedRuns.size(), 1u);
}

}  // namespace
