// The in-run items: gains up to each item's maximum, the boxes and their stars, the popup texts,
// the bonuses, the pick-up radius, the run's coin counter and the reset at run start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CircleCollider.h"
#include "engine/scene/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "pickups/PowerUpTextAnimation.h"
#include "support/TestScene.h"
#include "weapons/Knife.h"

namespace {

constexpr float kStep = 1.0f / 64;  // exact in binary, so waits end on their frame

// Also the number of stars made per box, so a box at its maximum has every star lit.
constexpr int kMaxLevel = 2;

// Extends TestScene with what an item gain touches: the top layer that receives popups, one box
// with stars for each of the four items, the hero's pick-up circle and the coin counter. The
// constructor ends in Init, so each test starts from the run-start state.
struct ItemScene : TestScene {
    std::vector<PowerUpItemBox*> boxes;
    // Owned by the hero's scene object; this is only a shortcut for reading the radius.
    engine::CircleCollider* pickUpCircle = nullptr;

    ItemScene() : TestScene({.frame = kStep, .enemies = true, .weapons = true}) {
        engine::SceneObject& layer = scene.CreateObject("MostForwardCanvas");
        layer.AddComponent<engine::Canvas>();
        layer.AddComponent<engine::RectTransform>();
        game->mostForwardCanvas = &layer;

        engine::SceneObject& popup = scene.CreateTemplate("PowerUpText");
        popup.AddComponent<engine::RectTransform>();
        // A gain past the maximum leaves this text as it is, which is how a test recognises a
        // popup that granted nothing.
        popup.AddComponent<engine::UiText>().text = "MAX";
        auto& rise = popup.AddComponent<PowerUpTextAnimation>();
        // The popup rises from 100 to 150. Rise and fade last 32 frames of kStep each, and the
        // popup test expects the object gone after 37 frames, so the two have to overlap rather
        // than run one after the other.
        rise.setStartY = 100;
        rise.upDistance = 50;
        rise.upDuration = 0.5f;
        rise.fadeDuration = 0.5f;
        upgrade->powerUpText = &popup;

        upgrade->speedItemValue = 2;
        upgrade->pickUpItemValue = 1.5f;
        // One entry per boxed item, in the order of the PowerUp values, each capped at kMaxLevel.
        upgrade->powerUpItemDataList.assign(4, PowerUpItemData{0, {}, kMaxLevel});
        // Emptied first so that entry i of the manager's list is the same box as boxes[i].
        upgrade->powerUpItemBoxList.clear();
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& object = scene.CreateObject("Box" + std::to_string(i));
            auto& box = object.AddComponent<PowerUpItemBox>();
            // Stars are children of their box but are counted by their own active flag, so a
            // hidden box does not hide its lit stars from Stars().
            for (int star = 0; star < kMaxLevel; ++star)
                box.starList.emplace_back(&scene.CreateObject("Star", &object));
            upgrade->powerUpItemBoxList.emplace_back(&box);
            boxes.push_back(&box);
        }
        pickUpCircle = &hero->sceneObject().AddComponent<engine::CircleCollider>();
        // The base that range gains add to: two gains of 1.5 bring it to 6.
        pickUpCircle->radius = 3;
        hero->getItemCircle = pickUpCircle;

        engine::SceneObject& counter = scene.CreateObject("CoinCount");
        upgrade->coinText = &counter.AddComponent<engine::UiText>();
        // Runs after all the wiring because it writes to these objects: it hides the boxes and
        // sets the counter to its zero text, both of which tests check before any gain.
        upgrade->Init();
    }

    // Uses the item's enum value as the box index without a range check, so pass only an item that
    // has a box.
    int Stars(PowerUp item) const {
        int lit = 0;
        for (const auto& star : boxes[static_cast<std::size_t>(item)]->starList)
            lit += star->activeSelf() ? 1 : 0;
        return lit;
    }
    bool Shown(PowerUp item) const {
        return boxes[static_cast<std::size_t>(item)]->sceneObject().activeSelf();
    }

    // The text of the newest popup on the top layer.
    std::string Popup() const {
        // New popups are appended to the layer, so the last child is the newest. With no popup the
        // result is an empty string.
        const engine::SceneObject& layer = *game->mostForwardCanvas;
        return layer.childCount() ? layer.child(layer.childCount() - 1)->GetComponent<engine::UiText>()->text
                                  : "";
    }
};

TEST(UpgradeManagerTest, AGainShowsTheBoxWithItsStarsAndPopsItsText) {
    struct Case {
        PowerUp item;
        const char* text;
    };
    const Case cases[] = {{PowerUp::Attack, "Attack UP"},
                          {PowerUp::Speed, "Speed UP"},
                          {PowerUp::Penetration, "Penetration ! !"},
                          {PowerUp::PickUp, "Range UP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh scene per case keeps each gain the first one, so the box starts hidden and
        // exactly one star lights.
        ItemScene field;
        EXPECT_FALSE(field.Shown(c.item));
        field.upgrade->GetItem(c.item);
        EXPECT_TRUE(field.Shown(c.item));
        EXPECT_EQ(field.Stars(c.item), 1);
        EXPECT_EQ(field.Popup(), c.text);
    }
}

TEST(UpgradeManagerTest, BonusesFollowTheLevelsUpToEachMaximum) {
    ItemScene field;
    Knife& knife = field.KnifeTemplate();
    // Scripts the random draw so that the damage before and after the gains differs by the attack
    // bonus alone.
    engine::ScriptedRandom script({1.0f});
    const float top = knife.DamageCalc();
    // Three rounds against a maximum of two: the last round must be refused for all four items.
    for (int i = 0; i < kMaxLevel + 1; ++i) {
        for (PowerUp item : {PowerUp::Attack, PowerUp::Speed, PowerUp::Penetration, PowerUp::PickUp})
            field.upgrade->GetItem(item);
    }
    // One gain past the maximum: the popup keeps the template's text and nothing grows.
    EXPECT_EQ(field.Popup(), "MAX");
    EXPECT_EQ(field.Stars(PowerUp::Attack), kMaxLevel);
    // Attack is worth 3 damage per level, so two levels add 6; a counted third gain would add 9.
    EXPECT_FLOAT_EQ(knife.DamageCalc(), top + 3 * kMaxLevel);
    EXPECT_FLOAT_EQ(field.upgrade->GetEnhancedSpeedFromItem(), 2 * kMaxLevel);
    EXPECT_FLOAT_EQ(field.upgrade->GetEnhancedPenetrationFromItem(), kMaxLevel);
    // 3 + 1.5 * 2 = 6, read from the collider itself, since this bonus is applied to the circle
    // and not returned by a getter.
    EXPECT_FLOAT_EQ(field.pickUpCircle->radius, 3 + 1.5f * kMaxLevel);
}

TEST(UpgradeManagerTest, LevelUpPopsItsTextAndRefreshesTheStarsWithoutAGain) {
    ItemScene field;
    field.upgrade->GetItem(PowerUp::Speed);
    // The stars of the Speed box (index 1) are put out by hand, so a star lit afterwards can only
    // come from the level-up's refresh.
    for (const auto& star : field.boxes[1]->starList)
        star->SetActive(false);
    field.upgrade->GetItem(PowerUp::LevelUp);
    EXPECT_EQ(field.Popup(), "Level UP");
    EXPECT_EQ(field.Stars(PowerUp::Speed), 1);
    EXPECT_FALSE(field.Shown(PowerUp::Attack));
    // Still one level's worth of 2: the refresh redraws levels and does not raise them.
    EXPECT_FLOAT_EQ(field.upgrade->GetEnhancedSpeedFromItem(), 2);
}

TEST(UpgradeManagerTest, ThePopupRisesOverTheHeroFromItsStartHeightAndRemovesItself) {
    ItemScene field;
    field.upgrade->GetItem(PowerUp::Attack);
    // Held as a Ref because it turns false once the object is destroyed, which the last check
    // depends on.
    const engine::Ref<engine::SceneObject> popup = field.game->mostForwardCanvas->child(0);
    field.Frames(1);
    // A plain pointer, valid only while the popup lives, so it must not be used after the final
    // wait.
    auto* rect = popup->GetComponent<engine::RectTransform>();
    // Over the hero, whom the camera looks straight at, whatever pixel size the camera was given.
    EXPECT_NEAR(rect->anchoredPosition().x, 0, 1e-3);
    EXPECT_GE(rect->anchoredPosition().y, 100);
    // 17 frames in total, about 0.27 s, is roughly the middle of the 0.5 s rise, so the height
    // lies strictly between 100 and 150.
    field.Frames(16);
    EXPECT_GT(rect->anchoredPosition().y, 100);
    EXPECT_LT(rect->anchoredPosition().y, 150);
    // 37 frames, about 0.58 s, is just past both the rise and the fade.
    field.Frames(20);
    EXPECT_FALSE(popup);
}

TEST(UpgradeManagerTest, TheCoinCounterShowsSixDigitsFromZero) {
    ItemScene field;
    EXPECT_EQ(field.upgrade->coinText->text, "000000");
    for (int i = 0; i < 12; ++i) {
        ++field.game->pickupTally.coins;  // as a collected coin does first
        // GetCoin only refreshes the text from the tally. If it also counted, twelve coins would
        // show more than 000012.
        field.upgrade->GetCoin();
    }
    EXPECT_EQ(field.upgrade->coinText->text, "000012");
}

TEST(UpgradeManagerTest, RunStartHidesEveryBoxAndClearsEveryBonus) {
    ItemScene field;
    for (PowerUp item : {PowerUp::Attack, PowerUp::Speed, PowerUp::Penetration, PowerUp::PickUp})
        field.upgrade->GetItem(item);
    ++field.game->pickupTally.coins;
    field.upgrade->GetCoin();
    // Called while the tally still holds 1, and the text is not refreshed again before it is
    // checked, so Init has to write zeros itself instead of showing the tally.
    field.upgrade->Init();
    field.game->pickupTally = {};  // the run's start clears the run's count with the items
    for (PowerUp item : {PowerUp::Attack, PowerUp::Speed, PowerUp::Penetration, PowerUp::PickUp})
        EXPECT_FALSE(field.Shown(item));
    EXPECT_FLOAT_EQ(field.upgrade->GetEnhancedAttackFromItem(), 0);
    EXPECT_FLOAT_EQ(field.upgrade->GetEnhancedSpeedFromItem(), 0);
    EXPECT_FLOAT_EQ(field.upgrade->GetEnhancedPenetrationFromItem(), 0);
    EXPECT_EQ(field.upgrade->coinText->text, "000000");
    ++field.game->pickupTally.coins;
    field.upgrade->GetCoin();  // the new run counts from zero, not on from the last run's coins
    EXPECT_EQ(field.upgrade->coinText->text, "000001");
}

}  // namespace
