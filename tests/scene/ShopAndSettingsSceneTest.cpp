// The talent shop and the settings window as the shipped scene builds them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSystem.h"
#include "meta/PowerUpManager.h"
#include "meta/SettingsManager.h"
#include "scene/GameScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Advances the scene in fixed steps of a sixtieth of a second, so 600 frames are ten seconds of
// game time.
void Frames(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i)
        scene.Frame(kFrame);
}

// Compares the shop's parallel lists with each other: boxes, two pages of rows and two lists of
// levels, all indexed by talent.
TEST(ShopAndSettingsScene, EveryTalentRowFitsItsBoxStarsAndPrices) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    Frames(scene, 1);
    const PowerUpManager& shop = *PowerUpManager::Inst;

    ASSERT_EQ(shop.powerUpBoxList.size(), static_cast<std::size_t>(kTalentCount));
    // Both pages are checked against the same boxes, so a box needs stars for the higher of its
    // two rows: with maximum levels of 5 and 3 it must have at least 5.
    for (const auto* page : {&shop.powerUpDataList, &shop.powerUpDataList2}) {
        ASSERT_EQ(page->size(), static_cast<std::size_t>(kTalentCount));
        for (int i = 0; i < kTalentCount; ++i) {
            const PowerUpData& row = (*page)[static_cast<std::size_t>(i)];
            SCOPED_TRACE(row.title);
            // The ID has to equal the row's position, because the same index picks the box and the
            // level.
            EXPECT_EQ(row.powerUpID, i);
            EXPECT_GT(row.maxLevel, 0);
            // Each level needs its own price; spare prices at the end are accepted. The order may
            // not fall, but equal neighbours pass.
            EXPECT_GE(row.priceList.size(), static_cast<std::size_t>(row.maxLevel));
            EXPECT_TRUE(std::is_sorted(row.priceList.begin(), row.priceList.end()));
            EXPECT_TRUE(row.itemIcon.valid());
            EXPECT_FALSE(row.description.empty());
            EXPECT_GE(shop.powerUpBoxList[static_cast<std::size_t>(i)]->starList.size(),
                      static_cast<std::size_t>(row.maxLevel));
        }
    }
    EXPECT_EQ(shop.powerUpLevelList.size(), static_cast<std::size_t>(kTalentCount));
    EXPECT_EQ(shop.powerUpLevelList2.size(), static_cast<std::size_t>(kTalentCount));
}

// The clicks form one sequence on a single scene: the talent window is closed again before the
// settings are opened, and each click must be accepted before the next check means anything.
TEST(ShopAndSettingsScene, TheTitlesTalentsAndSettingsButtonsOpenTheirWindows) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    auto& ui = scene.System<engine::UiSystem>();
    Frames(scene, 600);  // past the title's intro

    ASSERT_TRUE(ui.ClickButton("OpenPowerUp"));
    Frames(scene, 1);
    EXPECT_TRUE(PowerUpManager::Inst->powerUpWindow->activeInHierarchy());
    // No frame runs between this click and the check, so the button has to change the character
    // within the click itself.
    ASSERT_TRUE(ui.ClickButton("NextButton"));
    EXPECT_EQ(PowerUpManager::Inst->currentCharacterName, CharacterName::Shaman);
    ASSERT_TRUE(ui.ClickButton("ClosePowerUp"));
    EXPECT_FALSE(PowerUpManager::Inst->powerUpWindow->activeInHierarchy());

    ASSERT_TRUE(ui.ClickButton("OpenSettings"));
    const SettingsManager& settings = *SettingsManager::Inst;
    EXPECT_TRUE(settings.settings->activeInHierarchy());
    // Opening the settings from the title must leave time running at normal speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // The slider has to span both camera positions, with the far one towards its low end and the
    // near one towards its high end; otherwise one of them could not be reached by dragging.
    EXPECT_LE(settings.cameraSlider->minValue, static_cast<float>(settings.farCameraPos));
    EXPECT_GE(settings.cameraSlider->maxValue, static_cast<float>(settings.nearCameraPos));
    ASSERT_TRUE(ui.ClickButton("OkButton"));
    EXPECT_FALSE(settings.settings->activeInHierarchy());
}

}  // namespace
