// The air-drop crate: its bobbing, its call while the hero is strictly within 12 units, and the
// supplies it breaks open into.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "pickups/AirDrop.h"
#include "support/TestScene.h"
#include "support/ToneClip.h"
#include "pickups/SupplyCrate.h"

namespace {

struct CrateScene : TestScene {
    AirDrop* crate = nullptr;

    // Bobbing would carry the crate across the 12-unit border; the call tests keep it still.
    explicit CrateScene(engine::Vec3 at, float upDown = 0)
        : TestScene({.frame = 1.0f / 60, .pickups = true}) {
        sound->airDropSource = &scene.CreateObject("AirDropSource").AddComponent<engine::AudioSource>();
        sound->seClipList = {{"", SEClip::AirDrop, ToneClip("call", 0.5f)}};
        engine::SceneObject& object = scene.CreateObject("AirDrop");
        object.SetPosition(at);
        crate = &object.AddComponent<AirDrop>();
        crate->upDown = upDown;
        crate->duration = 0.5f;
        crate->interval = 0.25f;
        crate->easeUP = crate->easeDown = engine::Ease::Linear;
        crate->soundInterval = 1;
    }

    // The run-clock seconds of every call over `seconds`.
    std::vector<float> Calls(float seconds) {
        std::vector<float> calls;
        engine::AudioSource& source = *sound->airDropSource;
        for (float t = 0; t < seconds;) {
            Frames(1);
            t += frame;
            if (!source.clip) continue;  // every call hands the source its sound
            calls.push_back(t);
            source.clip = nullptr;
        }
        return calls;
    }
};

TEST(AirDrop, CallsOutLittleMoreThanItsIntervalApartOnlyStrictlyWithinTwelveUnits) {
    CrateScene near({0, 11.9f, 0});
    const std::vector<float> calls = near.Calls(3.5f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_GT(calls[0], 1.0f);
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_GT(calls[i] - calls[i - 1], 1.0f);
        EXPECT_LT(calls[i] - calls[i - 1], 1.05f);
    }

    CrateScene border({0, 12, 0});
    EXPECT_TRUE(border.Calls(3.5f).empty());
}

TEST(AirDrop, CallsAtOnceWhenTheHeroComesNearAfterALongWait) {
    CrateScene s({0, 30, 0});
    EXPECT_TRUE(s.Calls(3).empty());
    s.crate->sceneObject().SetPosition({0, 5, 0});
    EXPECT_EQ(s.Calls(s.frame * 1.5f).size(), 1u);
}

TEST(AirDrop, BobsUpAndBackDownOncePerCycle) {
    CrateScene s({0, 50, 0}, 2);
    engine::SceneObject& object = s.crate->sceneObject();
    float highest = 0;
    for (int frame = 0; frame < 90; ++frame) {  // one cycle: 2 x 0.25 + 2 x 0.5 s
        s.Frames(1);
        highest = std::max(highest, object.position().y);
    }
    EXPECT_NEAR(highest, 52, 1e-3f);
    EXPECT_NEAR(object.position().y, 50, 1e-3f);
    EXPECT_FLOAT_EQ(object.position().x, 0);
    engine::Destroy(object);  // the bobbing ends with the crate
    s.Frames(2);
}

}  // namespace

namespace {

TEST(SupplyCrate, BreaksOpenIntoItsSuppliesWhenTheHeroWalksInAndComesBackLater) {
    TestScene s({.frame = 1.0f / 60, .pickups = true});
    engine::SceneObject& leg = s.scene.CreateTemplate("ChickenLeg");
    engine::SceneObject& object = s.scene.CreateObject("AirDrop");
    object.SetPosition({2.5f, 0, 0});  // inside the pick-up circle, clear of the hero's body
    object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<engine::RigidBody>().SetType(engine::BodyType::Kinematic);
    auto& trigger = object.AddComponent<engine::CircleCollider>();
    trigger.isTrigger = true;
    trigger.radius = 1;
    auto& call = object.AddComponent<AirDrop>();
    SupplyCrate& crate = object.AddComponent<SupplyCrate>();
    crate.supplies = {&leg, &leg};
    crate.spread = 3;
    crate.refillTime = 5;
    s.Frames(2);
    EXPECT_EQ(s.game->dropItemField->childCount(), 0);  // the pick-up circle alone does not open it

    s.HeroObject().SetPosition({2.5f, 0, 0});
    s.Frames(2);
    EXPECT_TRUE(crate.isOpen);
    EXPECT_FALSE(trigger.enabled());
    EXPECT_FALSE(call.enabled());  // no calls from a crate that is gone
    ASSERT_EQ(s.game->dropItemField->childCount(), 2);
    EXPECT_NEAR(engine::Distance(s.game->dropItemField->child(0)->position(), object.position()), 3, 1e-4f);

    s.HeroObject().SetPosition({-20, 0, 0});
    s.Seconds(5.1f);
    EXPECT_FALSE(crate.isOpen);
    EXPECT_TRUE(trigger.enabled());
    EXPECT_TRUE(call.enabled());
    EXPECT_EQ(s.game->dropItemField->childCount(), 2);
}

}  // namespace
