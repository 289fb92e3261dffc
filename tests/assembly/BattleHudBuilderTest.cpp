// The battle's scene content from the shipped data: the clock on the HUD and a working damage
// number made of the digits sheet.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameManager.h"
#include "enemies/TimeManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiText.h"
#include "presentation/DamageText.h"
#include "assembly/BattleHudBuilder.h"
#include "assembly/SceneJson.h"

namespace {

TEST(BattleHudBuilder, ShippedDataGivesTheClockAndADamageNumberOfDigitSprites) {
    // The capture starts before the build so that warnings logged while loading the sprites and
    // the scene data are seen as well.
    engine::LogCapture log;
    engine::Scene scene;
    const auto sprites = engine::SpriteLibrary::LoadAssets(GAME_ASSET_DIR, nullptr);
    // The builder gets both managers by reference and fills in their fields: the clock text and
    // spawn timers on one, the damage number's template on the other.
    GameManager& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    TimeManager& time = scene.CreateObject("TimeManager").AddComponent<TimeManager>();
    engine::SceneObject& hud = scene.CreateObject("HudCanvas");
    BuildBattleHud(scene, SceneJson::Load(std::filesystem::path(GAME_ASSET_DIR) / "scene" / "battle.json"),
                   sprites, hud, game, time);
    for (const engine::LogLine& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;

    // Stops the test here if the clock is missing, since the next lines go through the reference.
    ASSERT_TRUE(time.timeViewText);
    EXPECT_TRUE(time.timeViewText->sceneObject().IsDescendantOf(hud));
    EXPECT_EQ(time.timeViewText->text, "00 : 00");
    EXPECT_EQ(time.spawnTimerList.size(), 16u);

    ASSERT_TRUE(game.damageText);
    // The number is played on a clone, as in battle, so the template stays as it was built.
    engine::SceneObject& made = scene.Instantiate(*game.damageText, {0, 0, 0}, 0);
    DamageText& number = *made.GetComponent<DamageText>();
    EXPECT_GT(number.upTime, 0);
    EXPECT_GT(number.up, 0);
    // 12 has two digits, so two digit objects are expected, the tens first. Object 0 must show
    // frame 1 and object 1 frame 2, which is why j + 1 fits both: the frame's index is the digit
    // itself.
    number.PlayDamageTextAnimation(12);
    ASSERT_EQ(number.numObjectList.size(), 2u);
    for (int j = 0; j < 2; ++j) {
        const auto& renderer =
            *number.numObjectList[static_cast<std::size_t>(j)]->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(renderer.sprite.sheet, "digits");
        EXPECT_EQ(renderer.sprite.frame, j + 1);
        // The digits must hang below the clone; left under the template or loose in the scene,
        // they would not move with this number.
        EXPECT_TRUE(number.numObjectList[static_cast<std::size_t>(j)]->IsDescendantOf(made));
    }
}

}  // namespace
