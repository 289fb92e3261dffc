// The talent shop and the settings window as the shipped scene builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/Scene.h"
#include "core/GameManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFonts.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "meta/PowerUpManager.h"
#include "meta/SettingsManager.h"
#include "assembly/GameScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Frames(engine::Scene& scene, int count) {
    for (int i = 0; i < count; ++i)
        scene.Frame(kFrame);
}

// Checks both pages of talents against the one set of boxes they share, so a row added to either
// page must have a box, enough stars and enough prices.
TEST(ShopAndSettingsScene, EveryTalentRowFitsItsBoxStarsAndPrices) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    Frames(scene, 1);
    const PowerUpManager& shop = *PowerUpManager::Inst;

    ASSERT_EQ(shop.powerUpBoxList.size(), static_cast<std::size_t>(kTalentCount));
    for (const auto* page : {&shop.powerUpDataList, &shop.powerUpDataList2}) {
        ASSERT_EQ(page->size(), static_cast<std::size_t>(kTalentCount));
        for (int i = 0; i < kTalentCount; ++i) {
            const PowerUpData& row = (*page)[static_cast<std::size_t>(i)];
            SCOPED_TRACE(row.title);
            // The id must equal the row's position, because it also serves as the index into the
            // level lists; a row out of place would read another talent's level.
            EXPECT_EQ(row.powerUpID, i);
            EXPECT_GT(row.maxLevel, 0);
            // Each level needs its own price, so a talent with a maximum of 5 needs at least five
            // entries; extra ones are allowed.
            EXPECT_GE(row.priceList.size(), static_cast<std::size_t>(row.maxLevel));
            // Equal neighbouring prices pass; only a later level cheaper than an earlier one
            // fails.
            EXPECT_TRUE(std::is_sorted(row.priceList.begin(), row.priceList.end()));
            EXPECT_TRUE(row.itemIcon.valid());
            EXPECT_FALSE(row.description.empty());
            // The same box shows a row from either page, so its stars must cover the higher
            // maximum of the two.
            EXPECT_GE(shop.powerUpBoxList[static_cast<std::size_t>(i)]->starList.size(),
                      static_cast<std::size_t>(row.maxLevel));
        }
    }
    EXPECT_EQ(shop.powerUpLevelList.size(), static_cast<std::size_t>(kTalentCount));
    EXPECT_EQ(shop.powerUpLevelList2.size(), static_cast<std::size_t>(kTalentCount));

    // Every title stays clear of its box's frame art (the corner studs included).
    for (const auto* page : {&shop.powerUpDataList, &shop.powerUpDataList2}) {
        for (std::size_t i = 0; i < shop.powerUpBoxList.size(); ++i) {
            const PowerUpBox& box = *shop.powerUpBoxList[i];
            const std::string& title = (*page)[i].title;
            const auto* face = box.sceneObject().GetComponent<engine::UiImage>();
            // The frame's left and right borders are scaled before they are taken off the box
            // width. For example, borders of 20 and 20 at a scale of 0.5 leave 20 less room for
            // the title.
            const float rim = (face->border.left + face->border.right) * face->borderScale;
            const float room = box.sceneObject().GetComponent<engine::RectTransform>()->sizeDelta.x - rim;
            int width = 0, height = 0;
            // Measures with the face picked for this very title and the box's own size and weight,
            // so changing the font, the wording or the box can each make this fail.
            engine::UiFonts::Measure(engine::PickFontFace(title, box.titleText->bold),
                                     static_cast<int>(box.titleText->fontSize), title, width, height);
            EXPECT_LE(static_cast<float>(width), room) << title;
        }
    }
}

// With a short purse Buy is dimmed and, pressed, says how many coins are missing; the described
// talent's box is marked; at the maximum the price line reads "MAX" once and Buy is dimmed; the
// purse shows over the shop's shade.
TEST(ShopAndSettingsScene, BuySaysWhatIsMissingAndIsDimmedWhenItCannotBuy) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    auto& ui = scene.System<engine::UiSystem>();
    // 600 frames at 1/60 s are ten seconds, enough to get past the title's intro before its
    // buttons are clicked.
    Frames(scene, 600);
    PowerUpManager& shop = *PowerUpManager::Inst;
    const int price = shop.powerUpDataList[0].priceList[0];
    // Keeps the purse set below above zero: a price of 5 would leave 2 coins, still three short.
    ASSERT_GT(price, 4);
    const int held = price - 3;  // three coins short
    GameManager::Inst->purse.Set(static_cast<float>(held));
    ASSERT_TRUE(ui.ClickButton("OpenPowerUp"));
    Frames(scene, 1);
    const engine::Color bright = engine::Color::White();
    // Gives the index of the marked box, -1 when none is marked and -2 when more than one is. With
    // boxes 0 and 3 marked, it takes 0 first and then turns to -2, so comparing with an index also
    // proves that the mark is unique.
    auto marked = [&] {
        int at = -1;
        for (std::size_t i = 0; i < shop.powerUpBoxList.size(); ++i)
            if (shop.powerUpBoxList[i]->selectedMark->activeInHierarchy()) at = at == -1 ? static_cast<int>(i) : -2;
        return at;
    };
    EXPECT_TRUE(shop.purseText->sceneObject().activeInHierarchy());
    EXPECT_EQ(shop.purseText->text, std::to_string(held));
    EXPECT_EQ(marked(), 0);
    EXPECT_NE(shop.buyButton->normalColor, bright);
    EXPECT_FALSE(shop.shortText->sceneObject().activeInHierarchy());

    // The click must still be accepted while the button is dimmed, since that press is what brings
    // up the message. The level and the purse have to stay as they were.
    ASSERT_TRUE(ui.ClickButton("BuyButton"));
    EXPECT_TRUE(shop.shortText->sceneObject().activeInHierarchy());
    EXPECT_EQ(shop.shortText->text, "3 more coins needed");
    EXPECT_EQ(shop.powerUpLevelList[0], 0);
    EXPECT_FLOAT_EQ(GameManager::Inst->purse.coins(), static_cast<float>(held));
    // One missing coin takes the singular wording.
    EXPECT_EQ(PowerUpManager::ShortText(1), "1 more coin needed");

    // Has to cover every level of talent 0 bought below; with too little, the clicks would still
    // succeed but the level check after the loop would fail.
    GameManager::Inst->purse.Set(100000);
    ASSERT_TRUE(ui.ClickButton("PowerUpBox3"));
    EXPECT_EQ(marked(), 3);
    EXPECT_FALSE(shop.shortText->sceneObject().activeInHierarchy()) << "another talent keeps the old message";
    // Selects talent 0 again, so that the purchases below go to its level and not to talent 3's.
    ASSERT_TRUE(ui.ClickButton("PowerUpBox0"));
    EXPECT_EQ(shop.buyButton->normalColor, bright);
    for (int level = 0; level < shop.powerUpDataList[0].maxLevel; ++level)
        ASSERT_TRUE(ui.ClickButton("BuyButton"));
    EXPECT_EQ(shop.powerUpLevelList[0], shop.powerUpDataList[0].maxLevel);
    EXPECT_EQ(shop.price->text, "MAX");
    // The separate maximum label stays hidden because the price line already says it, and the coin
    // icon goes since there is no price left.
    EXPECT_FALSE(shop.maxLevel->sceneObject().activeInHierarchy());
    EXPECT_FALSE(shop.priceCoin->activeInHierarchy());
    EXPECT_NE(shop.buyButton->normalColor, bright);
    // Taken after the last purchase, to show that one more press at the maximum costs nothing. No
    // shortage message may appear either, as no coins are missing.
    const float purse = static_cast<float>(GameManager::Inst->purse.coins());
    ASSERT_TRUE(ui.ClickButton("BuyButton"));
    EXPECT_FALSE(shop.shortText->sceneObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(GameManager::Inst->purse.coins(), purse);
    // The shop shows its own copy of the purse, which must agree with the game's coin text after
    // all the purchases.
    EXPECT_EQ(shop.purseText->text, GameManager::Inst->coinText->text);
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
    // The current character tells which page is shown, so this checks that the button really
    // turned the page.
    ASSERT_TRUE(ui.ClickButton("NextButton"));
    EXPECT_EQ(PowerUpManager::Inst->currentCharacterName, CharacterName::Shaman);
    ASSERT_TRUE(ui.ClickButton("ClosePowerUp"));
    EXPECT_FALSE(PowerUpManager::Inst->powerUpWindow->activeInHierarchy());

    ASSERT_TRUE(ui.ClickButton("OpenSettings"));
    const SettingsManager& settings = *SettingsManager::Inst;
    EXPECT_TRUE(settings.settings->activeInHierarchy());
    // Opened from the title, the settings window leaves time running at normal speed.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    ASSERT_TRUE(ui.ClickButton("OkButton"));
    EXPECT_FALSE(settings.settings->activeInHierarchy());
}

// Stops at the first object with this name, shown or not. If that object carries no text the
// result is null, even when a later one of the same name does. The scene keeps ownership of what
// is returned.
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
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->text, "near");
    EXPECT_EQ(right->text, "far");

    struct Case {
        float fraction;
        int depth;
    };
    // Tries both ends: fraction 0 must give the near depth and 1 the far one. The depth is read
    // from the settings manager, so the link from the slider to the setting is tested along with
    // the drawing.
    for (const Case c : {Case{0, settings.nearCameraPos}, Case{1, settings.farCameraPos}}) {
        slider.SetNormalizedValue(c.fraction);
        EXPECT_EQ(settings.cameraPosition, c.depth) << c.fraction;
        EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, c.fraction);
        // The fill always starts at the left edge and ends at the handle: no width at fraction 0,
        // the full width at 1.
        EXPECT_FLOAT_EQ(slider.fillRect->anchorMin.x, 0);
        EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, c.fraction);
    }
}

}  // namespace
