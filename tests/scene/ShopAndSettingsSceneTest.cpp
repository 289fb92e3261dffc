// The talent shop and the settings window as the shipped scene builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpManager.h"
#include "meta/SettingsManager.h"
#include "scene/GameScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Frames(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i)
        scene.Frame(kFrame);
}

TEST(ShopAndSettingsScene, EveryTalentRowFitsItsBoxStarsAndPrices) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    Frames(scene, 1);
    const PowerUpManager& shop = *PowerUpManager::Inst;

    // The sizes are asserted before the loops because operator[] does not check its index.
    ASSERT_EQ(shop.powerUpBoxList.size(), static_cast<std::size_t>(kTalentCount));
    // Both pages share one list of boxes: row i of either page goes with box i, so that box needs
    // stars for the higher of the two maximum levels.
    for (const auto* page : {&shop.powerUpDataList, &shop.powerUpDataList2}) {
        ASSERT_EQ(page->size(), static_cast<std::size_t>(kTalentCount));
        for (int i = 0; i < kTalentCount; ++i) {
            const PowerUpData& row = (*page)[static_cast<std::size_t>(i)];
            SCOPED_TRACE(row.title);
            // A row's id has to equal its place in the list, so the same number can index rows,
            // boxes and levels.
            EXPECT_EQ(row.powerUpID, i);
            EXPECT_GT(row.maxLevel, 0);
            // A row with maxLevel 3 needs at least three prices, one for each step up; a longer
            // list passes too.
            EXPECT_GE(row.priceList.size(), static_cast<std::size_t>(row.maxLevel));
            // Equal neighbours count as sorted: 10, 10, 20 passes and 20, 10 fails.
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

TEST(ShopAndSettingsScene, TheTitlesTalentsAndSettingsButtonsOpenTheirWindows) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    auto& ui = scene.System<engine::UiSystem>();
    Frames(scene, 600);  // past the title's intro

    ASSERT_TRUE(ui.ClickButton("OpenPowerUp"));
    Frames(scene, 1);
    EXPECT_TRUE(PowerUpManager::Inst->powerUpWindow->activeInHierarchy());
    ASSERT_TRUE(ui.ClickButton("NextButton"));
    // No frame runs between the click and this check, so the page must turn within the click
    // itself. The same holds for the closing below.
    EXPECT_EQ(PowerUpManager::Inst->currentCharacterName, CharacterName::Shaman);
    ASSERT_TRUE(ui.ClickButton("ClosePowerUp"));
    EXPECT_FALSE(PowerUpManager::Inst->powerUpWindow->activeInHierarchy());

    ASSERT_TRUE(ui.ClickButton("OpenSettings"));
    const SettingsManager& settings = *SettingsManager::Inst;
    EXPECT_TRUE(settings.settings->activeInHierarchy());
    // Opening the settings from the title must leave game time at its normal rate.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(ui.ClickButton("OkButton"));
    EXPECT_FALSE(settings.settings->activeInHierarchy());
}

// Looks at the first object with this name only: the result is null when no object has the name,
// and also when that first one carries no UiText.
const engine::UiText* TextNamed(const engine::Scene& scene, const std::string& name) {
    for (const auto& o : scene.objects()) {
        if (o->name == name) return o->GetComponent<engine::UiText>();
    }
    return nullptr;
}

// The camera slider reads as its words say: "near" under its left end, "far" under its right
// end, the handle and the fill's edge moving right as the camera moves away.
TEST(ShopAndSettingsScene, TheCameraSliderRunsFromNearAtItsLeftEndToFarAtItsRightEnd) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    Frames(scene, 1);
    SettingsManager& settings = *SettingsManager::Inst;
    engine::UiSlider& slider = *settings.cameraSlider;
    EXPECT_EQ(slider.direction, engine::UiSlider::Direction::LeftToRight);

    const engine::UiText* left = TextNamed(scene, "CameraSliderLeftEnd");
    const engine::UiText* right = TextNamed(scene, "CameraSliderRightEnd");
    // Stops here if either label is missing, as the next lines dereference both.
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->text, "near");
    EXPECT_EQ(right->text, "far");

    struct Case {
        float fraction;
        int depth;
    };
    // Fraction 0 must give the near depth, the handle at 0 and a fill from 0 to 0; fraction 1 the
    // far depth, the handle at 1 and a fill from 0 to 1.
    for (const Case c : {Case{0, settings.nearCameraPos}, Case{1, settings.farCameraPos}}) {
        slider.SetNormalizedValue(c.fraction);
        // The window is never opened here, so setting the slider must by itself carry the new
        // depth into cameraPosition.
        EXPECT_EQ(settings.cameraPosition, c.depth) << c.fraction;
        EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, c.fraction);
        EXPECT_FLOAT_EQ(slider.fillRect->anchorMin.x, 0);
        EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, c.fraction);
    }
}

}  // namespace
