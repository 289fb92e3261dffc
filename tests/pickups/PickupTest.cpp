// Collecting pickups: the 0.3-unit contact test, the pick-up circle's jump and homing, coins
// called in, gems turned into coins at the level cap, and what each kind pays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/Tags.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "pickups/ChickenLeg.h"
#include "pickups/Coin.h"
#include "pickups/Garlic.h"
#include "pickups/Gem.h"
#include "pickups/PowerUpGem.h"
#include "support/TestScene.h"

namespace {

// Pickups are placed around the hero, the scene runs at 60 frames a second, and the tests check
// who was collected and what was paid. A pickup is taken either by plain contact or by way of the
// circle, which makes it jump away once and then home in. Tests that need contact alone switch the
// circle off. An engine::Ref turns false when its object is destroyed, which is how the loops
// notice a collection. Reaching the level cap cuts across all this by turning the gems on the
// field into coins.
float DistanceToHero(const TestScene& s, const engine::SceneObject& object) {
    return engine::Distance(object.position(), s.HeroObject().position());
}

TEST(Pickup, IsCollectedOnlyStrictlyCloserThanPointThreeUnits) {
    struct Case {
        float distance;
        bool collected;
    };
    // The limit itself is outside: 0.3 is not collected while 0.299 is. The zero case covers a
    // pickup lying exactly on the hero, where there is no direction between the two.
    for (const Case c : {Case{0.3f, false}, Case{0.299f, true}, Case{0.0f, true}}) {
        TestScene s({.frame = 1.0f / 60, .pickups = true});
        // The circle would set the gem jumping and change the very distance being tested.
        s.circle->SetEnabled(false);  // the contact test alone
        Gem& gem = s.Pickup<Gem>("Gem", {0, c.distance, 0});
        gem.exp = 3;
        s.Frames(2);
        EXPECT_EQ(s.exp->currentExp, c.collected ? 3 : 0) << c.distance;
        EXPECT_EQ(s.result->statistics.getGemCount, c.collected ? 1 : 0) << c.distance;
        EXPECT_EQ(s.game->gemList.size(), c.collected ? 0u : 1u) << c.distance;
    }
}

TEST(Pickup, TheCircleStartsOneJumpAwayThenItHomesAndPaysOnce) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    Gem& gem = s.Pickup<Gem>("Gem", {1.5f, 0, 0});
    gem.exp = 4;
    engine::Ref<engine::SceneObject> object = &gem.sceneObject();
    // This plain pointer belongs to the gem and is valid only as long as the gem is, so the loop
    // must leave before using it once the Ref is empty.
    auto* trigger = object->GetComponent<engine::CircleCollider>();
    float farthest = 0;
    for (int frame = 0; frame < 120 && object; ++frame) {
        s.Frames(1);
        // The gem can be destroyed inside the frame just run, so the loop condition alone would
        // come too late to protect the distance reading below.
        if (!object) break;
        farthest = std::max(farthest, DistanceToHero(s, *object));
        // The first three frames are skipped to give the circle time to touch the gem and switch
        // its trigger off.
        if (frame > 2) {
            EXPECT_FALSE(trigger->enabled());  // a second touch cannot start it
        }
    }
    // The gem starts 1.5 units away and jumps 1 further, so the peak is 2.5. The tolerance allows
    // for sampling the position only once a frame.
    EXPECT_NEAR(farthest, 2.5f, 0.05f);  // jumped one unit back, away from the hero
    EXPECT_FALSE(object);
    EXPECT_EQ(s.exp->currentExp, 4);
    EXPECT_EQ(s.result->statistics.getGemCount, 1);
    EXPECT_TRUE(s.game->gemList.empty());
}

TEST(Pickup, AHomingPickupCatchesAHeroThatWalksFartherPerFrameThanTheContactDistance) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    Gem& gem = s.Pickup<Gem>("Gem", {1.5f, 0, 0});
    gem.exp = 2;
    gem.moveSpeed = 95;
    engine::Ref<engine::SceneObject> object = &gem.sceneObject();
    for (int frame = 0; frame < 120 && object; ++frame) {
        // The hero moves before the frame runs, by 0.6 units, which is twice the contact distance.
        // A check that only compared resting positions between steps could keep missing the pair.
        s.HeroObject().SetPosition(s.HeroObject().position() +
                                   engine::Vec3{0, 0.6f, 0});  // 36 units a second
        s.Frames(1);
    }
    EXPECT_FALSE(object);
    EXPECT_EQ(s.exp->currentExp, 2);
    EXPECT_EQ(s.result->statistics.getGemCount, 1);
}

TEST(Pickup, ACalledInCoinFliesStraightHomeAndIgnoresTheCircle) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    Coin& coin = s.Pickup<Coin>("Coin", {20, 0, 0});
    auto& animator = coin.sceneObject().AddComponent<engine::Animator>();
    // The controller has to declare the Start parameter so that the loop below can check that it
    // stays false during the flight.
    animator.SetController(engine::AnimatorController::Builder()
                               .Bool("Start", false)
                               .State("Spin", {"coin", 0, 1, 1, true})
                               .Build());
    s.Frames(1);
    // There must be a coin in the list before it is called in; otherwise the empty list afterwards
    // would prove nothing.
    ASSERT_EQ(s.game->coinList.size(), 1u);

    s.game->GetAllCoins();
    EXPECT_TRUE(s.game->coinList.empty());
    engine::Ref<engine::SceneObject> object = &coin.sceneObject();
    float last = DistanceToHero(s, *object);
    while (object) {
        s.Frames(1);
        if (!object) break;
        const float now = DistanceToHero(s, *object);
        EXPECT_LT(now, last);  // never a jump back
        EXPECT_FALSE(animator.GetBool("Start"));
        last = now;
    }
    EXPECT_EQ(s.game->pickupTally.coins, 1);
    EXPECT_EQ(s.result->statistics.getCoinCount, 1);
}

TEST(Pickup, AtTheLevelCapEveryGemOnTheFieldBecomesACoinWithoutExperience) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    s.game->playerMaxLevel = 2;
    engine::SceneObject& coinTemplate = s.scene.CreateTemplate("Coin");
    coinTemplate.tag = "Coin";
    coinTemplate.AddComponent<Coin>();
    s.game->coinObj = &coinTemplate;
    // Both gems lie far outside the circle, so neither starts moving by itself. One stays at rest
    // and the other is caught in mid-jump, to show that the coin appears wherever the gem is at
    // that moment.
    Gem& lying = s.Pickup<Gem>("Gem", {30, 0, 0});
    Gem& jumping = s.Pickup<Gem>("Gem", {0, 25, 0});
    lying.exp = jumping.exp = 5;
    s.Frames(1);
    jumping.GetGemAnimation();
    s.Frames(3);
    const engine::Vec3 jumpingAt = jumping.sceneObject().position();

    // Ten is the requirement at level 1, so this reaches the cap of 2 with nothing left over. The
    // gems are worth 5 each, so any experience still paid for them would show in currentExp.
    s.exp->GainExp(10);
    s.Frames(2);
    EXPECT_EQ(s.exp->currentLevel, 2);
    EXPECT_EQ(s.exp->currentExp, 0);
    ASSERT_EQ(s.game->coinList.size(), 2u);
    EXPECT_EQ(s.game->coinList[0]->sceneObject().position(), (engine::Vec3{30, 0, 0}));
    EXPECT_EQ(s.game->coinList[1]->sceneObject().position(), jumpingAt);
    // The gem list may keep entries whose gems are gone, so code that walks it has to test each
    // Ref before using it.
    for (const auto& entry : s.game->gemList)
        EXPECT_FALSE(entry);

    // The next level-up is past the cap: a new gem stays a gem.
    s.Pickup<Gem>("Gem", {-30, 0, 0});
    s.Frames(1);
    s.exp->GainExp(10);
    s.Frames(1);
    // The cap does not stop the level itself: ten more experience make level 3. The exchange
    // happens on reaching level 2, not at every level from there on.
    EXPECT_EQ(s.exp->currentLevel, 3);
    EXPECT_TRUE(s.game->gemList.back());
}

TEST(Pickup, EachKindPaysItsOwnWay) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    // The effect must outlast the frames run here, or isGarlic could be false again by the time it
    // is checked.
    s.hero->garlicTime = 10;
    s.hero->hp->ReduceHP(50);
    s.Pickup<ChickenLeg>("ChickenLeg", {0.1f, 0, 0}).increaseValue = 30;
    s.Pickup<PowerUpGem>("PowerUp", {-0.1f, 0, 0}).powerUp = PowerUp::PickUp;
    s.Pickup<Garlic>("Garlic", {0, 0.1f, 0});
    s.Frames(2);
    // Losing 50 and regaining 30 ends at 80, which stays below the starting 100, so the full
    // healing amount is visible.
    EXPECT_EQ(s.hero->hp->currentHP, 80);
    EXPECT_EQ(s.upgrade->powerUpItemLevelList[static_cast<int>(PowerUp::PickUp)], 1);
    EXPECT_TRUE(s.hero->isGarlic);
    EXPECT_EQ(s.game->pickupTally.food, 1);
    EXPECT_EQ(s.game->dropItemField->childCount(), 0);
}

// The pick-up circle finds every kind through the one hook, and every kind goes through the one
// collect step: a jump, the flight home, one payout, and nothing left on the field.
TEST(Pickup, EveryKindTheCircleTouchesJumpsHomesAndPaysOnce) {
    const engine::Vec3 kInsideTheCircle{1.5f, 0, 0};
    struct Case {
        const char* tag;
        std::function<void(TestScene&)> place;
        std::function<int(const TestScene&)> payouts;  // how often the kind's payout came
        // A pointer to member lets the one loop below read a different tally counter for each
        // kind.
        std::int32_t PickupTally::*tally;
    };
    // Each payout is divided by its own amount, so one payment gives 1 and two give 2: a gem adds
    // 3 experience, 3 / 3 = 1, and a leg lifts the health from 50 to 60, (60 - 50) / 10 = 1. Three
    // experience also stay well below the ten that would raise the level and reset the count.
    // Garlic is only on or off, so a repeated payout shows in its tally alone.
    const Case cases[] = {
        {Tags::kGem, [&](TestScene& s) { s.Pickup<Gem>(Tags::kGem, kInsideTheCircle).exp = 3; },
         [](const TestScene& s) { return s.exp->currentExp / 3; }, &PickupTally::gems},
        {Tags::kCoin, [&](TestScene& s) { s.Pickup<Coin>(Tags::kCoin, kInsideTheCircle); },
         [](const TestScene& s) { return static_cast<int>(s.game->pickupTally.coins); },
         &PickupTally::coins},
        {Tags::kPowerUp,
         [&](TestScene& s) {
             s.Pickup<PowerUpGem>(Tags::kPowerUp, kInsideTheCircle).powerUp = PowerUp::Speed;
         },
         [](const TestScene& s) {
             return s.upgrade->powerUpItemLevelList[static_cast<int>(PowerUp::Speed)];
         },
         &PickupTally::items},
        {Tags::kChickenLeg,
         [&](TestScene& s) {
             s.Pickup<ChickenLeg>(Tags::kChickenLeg, kInsideTheCircle).increaseValue = 10;
         },
         [](const TestScene& s) { return static_cast<int>(s.hero->hp->currentHP - 50) / 10; },
         &PickupTally::food},
        {Tags::kGarlic, [&](TestScene& s) { s.Pickup<Garlic>(Tags::kGarlic, kInsideTheCircle); },
         [](const TestScene& s) { return s.hero->isGarlic ? 1 : 0; }, &PickupTally::garlic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        TestScene s({.frame = 1.0f / 60, .pickups = true});
        s.hero->garlicTime = 10;
        s.hero->hp->ReduceHP(50);
        c.place(s);
        // The pickup is the only child of the field at this point, which lets the loop follow any
        // kind without knowing its type.
        engine::Ref<engine::SceneObject> object = s.game->dropItemField->child(0);
        float farthest = 0;
        // All 120 frames run even after the pickup is gone, so a late second payout would still be
        // counted. They last two seconds, well within the ten of the garlic.
        for (int frame = 0; frame < 120; ++frame) {
            s.Frames(1);
            if (object) farthest = std::max(farthest, DistanceToHero(s, *object));
        }
        EXPECT_NEAR(farthest, 2.5f, 0.05f);  // it jumped: the circle started it
        EXPECT_FALSE(object);
        EXPECT_EQ(c.payouts(s), 1);
        EXPECT_EQ(s.game->pickupTally.*c.tally, 1);
        EXPECT_EQ(s.game->dropItemField->childCount(), 0);
    }
}

TEST(Pickup, ClearingTheFieldEmptiesBothLists) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    s.Pickup<Gem>("Gem", {30, 0, 0});
    s.Pickup<Coin>("Coin", {-30, 0, 0});
    // One frame lets the gem and the coin enter their lists, so that there is something to clear.
    s.Frames(1);
    s.game->ClearFieldObjects();
    EXPECT_TRUE(s.game->gemList.empty());
    EXPECT_TRUE(s.game->coinList.empty());
    s.Frames(1);
    EXPECT_EQ(s.game->dropItemField->childCount(), 0);
}

}  // namespace

namespace {

// Two gems reach the hero in the same frame and the first makes the cap: the second has become a
// coin by the time its own turn comes, and pays no experience.
TEST(Pickup, AGemTurnedIntoACoinEarlierInTheFramePaysNothing) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    s.game->playerMaxLevel = 2;
    engine::SceneObject& coinTemplate = s.scene.CreateTemplate("Coin");
    coinTemplate.AddComponent<Coin>();
    s.game->coinObj = &coinTemplate;
    // Without the circle neither gem jumps away, and both are in contact range from the start.
    s.circle->SetEnabled(false);
    s.Pickup<Gem>("Gem", {0.1f, 0, 0}).exp = 10;
    s.Pickup<Gem>("Gem", {-0.1f, 0, 0}).exp = 10;
    s.Frames(2);
    // The level is the telling value here: a second payment of ten would make level 3 and again
    // leave currentExp at 0.
    EXPECT_EQ(s.exp->currentLevel, 2);
    EXPECT_EQ(s.exp->currentExp, 0);
    EXPECT_EQ(s.result->statistics.getGemCount, 1);
}

}  // namespace
