// Bodies, colliders and contact hooks, on a headless scene stepped at the physics rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace {

using engine::BodyType;
using engine::Collider;
using engine::SceneObject;
using Journal = std::vector<std::string>;

// Builds small scenes of named objects, steps them at 1/60 s and checks which contact hooks ran
// and where bodies ended up. ContactLog writes its hooks as text into this one shared journal, and
// Step runs frames and then takes the journal, leaving it empty, so a comparison covers just the
// hooks since the last take. Both sides are sorted, so the order of hooks within a step is not
// tested, but duplicates still count. Tests lay out their objects, call Start to finish loading,
// and then step. The tables of cases cover how contacts begin, stay and end; the single tests
// cover movement, resizing, templates and spawning.
Journal journal;

// Writes every contact hook as "<object>.<Hook>(<other object>)"; may act on a trigger begin.
class ContactLog : public engine::Cloneable<ContactLog> {
public:
    // Optional, and run after the line is written, so the journal holds the begin even when the
    // callback disables the collider.
    std::function<void(Collider&)> onTriggerEnter;

    void OnTriggerEnter(Collider& c) override {
        Note("TriggerEnter", c);
        if (onTriggerEnter) onTriggerEnter(c);
    }
    void OnTriggerStay(Collider& c) override { Note("TriggerStay", c); }
    void OnTriggerExit(Collider& c) override { Note("TriggerExit", c); }
    void OnCollisionEnter(Collider& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(Collider& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(Collider& c) override { Note("CollisionExit", c); }

private:
    // The other name is that of the object holding the collider, so a child's circle is logged as
    // "ring" and not as its parent "hero". Objects that share a name can't be told apart in the
    // journal.
    void Note(const char* hook, Collider& other) {
        journal.push_back(sceneObject().name + "." + hook + "(" + other.sceneObject().name + ")");
    }
};

// Takes a copy, so the caller's list keeps its order. Equal lines stay as separate entries.
Journal Sorted(Journal j) {
    std::sort(j.begin(), j.end());
    return j;
}

// Turns every "Enter" of a journal into "Stay": what the next step should repeat.
Journal AsStays(Journal j) {
    for (std::string& line : j) {
        // Replaces the five letters of "Enter", so "knife.TriggerEnter(enemy)" becomes
        // "knife.TriggerStay(enemy)". The search is case-sensitive and changes the first match
        // only, so object names must not contain "Enter".
        if (auto at = line.find("Enter"); at != std::string::npos) line.replace(at, 5, "Stay");
    }
    return Sorted(j);
}

// The helpers are public because the builder lambdas in the case tables call them from outside the
// class.
class Physics : public ::testing::Test {
public:
    void SetUp() override { journal.clear(); }

    // Call this once the first objects are in place. Clearing afterwards keeps anything written
    // during loading out of the first step's result.
    void Start() {
        scene.FinishLoading();
        journal.clear();
    }
    // Each frame lasts one physics step. With several steps the hooks of all of them come back in
    // one sorted list, so use a single step where the moment matters.
    Journal Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            scene.Frame(1.0f / 60);
        return Take();
    }
    Journal Take() { return Sorted(std::exchange(journal, {})); }

    // Gives each object its own ContactLog, children included, so a ring and its hero report
    // separately.
    SceneObject& Object(const char* name, engine::Vec2 at, SceneObject* parent = nullptr) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.SetPosition(at);
        o.AddComponent<ContactLog>();
        return o;
    }
    static engine::RigidBody& Body(SceneObject& o, BodyType type = BodyType::Dynamic) {
        auto& rb = o.AddComponent<engine::RigidBody>();
        rb.SetType(type);
        return rb;
    }
    static engine::CircleCollider& Circle(SceneObject& o, float radius, bool trigger) {
        auto& c = o.AddComponent<engine::CircleCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
    // The hero: a dynamic body with a solid capsule, and a pick-up circle on a child object.
    SceneObject& Hero(engine::Vec2 at, float pickUpRadius) {
        SceneObject& hero = Object("hero", at);
        Body(hero);
        auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
        // Half the width is 0.3, which is how far the capsule reaches to each side. The round ends
        // have their centres at y = +-(1.0 - 0.6) / 2 = +-0.2.
        capsule.size = {0.6f, 1.0f};
        Circle(Object("ring", at, &hero), pickUpRadius, true);
        return hero;
    }
    // Dynamic and solid: it can be pushed, and it gives collision hooks against solid shapes but
    // trigger hooks against knives, gems and tiles.
    SceneObject& Enemy(engine::Vec2 at) {
        SceneObject& enemy = Object("enemy", at);
        Body(enemy);
        Circle(enemy, 0.4f, false);
        return enemy;
    }
    // Kinematic, so contacts don't push it and it moves by its velocity or by SetPosition.
    SceneObject& Knife(engine::Vec2 at) {
        SceneObject& knife = Object("knife", at);
        Body(knife, BodyType::Kinematic);
        Circle(knife, 0.2f, true);
        return knife;
    }
    SceneObject& Gem(engine::Vec2 at) {
        SceneObject& gem = Object("gem", at);
        Body(gem, BodyType::Kinematic);
        Circle(gem, 0.2f, true);
        return gem;
    }
    // Has no body, so it acts as static ground. The area reaches 2 units from the centre on each
    // axis.
    SceneObject& Tile(engine::Vec2 at, const char* name = "tile") {
        SceneObject& tile = Object(name, at);
        auto& area = tile.AddComponent<engine::BoxCollider>();
        area.size = {4, 4};
        area.isTrigger = true;
        return tile;
    }

    engine::Scene scene;
};

struct PairCase {
    const char* name;
    std::function<void(Physics&)> build;
    Journal enters;  // after the first step; every later step repeats them as stays
};
// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactPairs : public Physics, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactPairs, BeginOnTheFirstStepAndStayOnEveryLaterOne) {
    GetParam().build(*this);
    Start();
    Journal enters = Sorted(GetParam().enters);
    EXPECT_EQ(Step(), enters);
    // Three more steps, numbered 2 to 4 in the message. A contact that ended and began again would
    // show up as an Enter or Exit line here.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Step(), AsStays(enters)) << "step " << i + 2;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ContactPairs,
    ::testing::Values(
        PairCase{"KnifeTriggerHitsEnemyBody",
                 [](Physics& t) {
                     // The centres are 0.3 apart and the radii add up to 0.6, so they overlap from
                     // the start.
                     t.Knife({0.3f, 0}), t.Enemy({0, 0});
                 },
                 {"knife.TriggerEnter(enemy)", "enemy.TriggerEnter(knife)"}},
        // The ring's contact reaches the ring's own behaviours and those of the hero's body.
        PairCase{"PickUpCircleOnAChildTouchesGemTrigger",
                 [](Physics& t) {
                     // The ring reaches 1.5 and covers the gem, but the capsule reaches only 0.3
                     // while the gem starts at x = 0.8. The gem therefore hears of the ring and
                     // not of the hero.
                     t.Hero({0, 0}, 1.5f), t.Gem({1, 0});
                 },
                 {"ring.TriggerEnter(gem)", "hero.TriggerEnter(gem)", "gem.TriggerEnter(ring)"}},
        PairCase{"StaticTileTriggerSeesHeroCapsuleAndRing",
                 [](Physics& t) {
                     // The hero's line appears twice on purpose: once for its own capsule and once
                     // for the ring on its child, which belongs to the same body.
                     t.Tile({0, 0}), t.Hero({1, 0}, 0.5f);
                 },
                 {"tile.TriggerEnter(hero)", "tile.TriggerEnter(ring)", "hero.TriggerEnter(tile)",
                  "hero.TriggerEnter(tile)", "ring.TriggerEnter(tile)"}},
        PairCase{"EnemyBodyCollidesWithHeroBody",
                 [](Physics& t) {
                     // The reaches 0.4 and 0.3 add up to 0.7, so at 0.6 apart they overlap by 0.1.
                     // The ring has radius 0 and lies outside the enemy, which starts at x = 0.2,
                     // so it adds no line.
                     t.Enemy({0.6f, 0}), t.Hero({0, 0}, 0);
                 },
                 {"enemy.CollisionEnter(hero)", "hero.CollisionEnter(enemy)"}},
        PairCase{"TwoShapesWithoutBodiesNeverReport",
                 [](Physics& t) {
                     // The areas overlap widely, yet with no body on either side both are static
                     // and no contact is made.
                     t.Tile({0, 0}), t.Tile({1, 0}, "other");
                 },
                 {}},
        PairCase{"DisabledBehaviourHearsNothing",
                 [](Physics& t) {
                     // Disabling the behaviour silences the enemy's own hooks only. The contact
                     // still exists, so the knife hears about it.
                     t.Enemy({0, 0}).GetComponent<ContactLog>()->SetEnabled(false), t.Knife({0, 0});
                 },
                 {"knife.TriggerEnter(enemy)"}},
        PairCase{"ApartNothing",
                 [](Physics& t) {
                     // The nearest pair is the hero's ring and the enemy: 3 units apart, with
                     // radii adding up to 0.9.
                     t.Knife({3, 0}), t.Enemy({0, 0}), t.Hero({-3, 0}, 0.5f);
                 },
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    std::function<void(engine::Scene&, SceneObject& enemy)> end;
    Journal after;  // hooks from the action to the end of the next frame
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class ContactEnds : public Physics, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEnds, EndOnceAndThenSilence) {
    Knife({0, 0});
    SceneObject& enemy = Enemy({0, 0});
    Start();
    // Makes sure the contact has begun on both sides, or the end checked below would prove
    // nothing.
    ASSERT_EQ(Step().size(), 2u);
    // Runs between frames. Hooks that the action writes at once and those of the next frame both
    // land in the result of the following Step.
    GetParam().end(scene, enemy);
    EXPECT_EQ(Step(), Sorted(GetParam().after));
    EXPECT_EQ(Step(), Journal{});
}

// The enemy hears the exit only while its object is still there and active. When it is removed or
// deactivated the knife alone is told; when a component is disabled or the enemy is moved, both
// sides are.
INSTANTIATE_TEST_SUITE_P(Physics, ContactEnds,
                         ::testing::Values(
                             // Removal takes effect at the frame's end, after that frame's step.
                             EndCase{"Removed",
                                     [](engine::Scene& s, SceneObject& e) { s.Destroy(e); },
                                     {"knife.TriggerStay(enemy)", "enemy.TriggerStay(knife)",
                                      "knife.TriggerExit(enemy)"}},
                             EndCase{"Deactivated",
                                     [](engine::Scene&, SceneObject& e) { e.SetActive(false); },
                                     {"knife.TriggerExit(enemy)"}},
                             EndCase{"ColliderDisabled",
                                     [](engine::Scene&, SceneObject& e) {
                                         e.GetComponent<engine::CircleCollider>()->SetEnabled(false);
                                     },
                                     {"knife.TriggerExit(enemy)", "enemy.TriggerExit(knife)"}},
                             // The collider has no body of its own to fall back on, so it
                             // waits for its body to come back.
                             EndCase{"BodyDisabled",
                                     [](engine::Scene&, SceneObject& e) {
                                         e.GetComponent<engine::RigidBody>()->SetEnabled(false);
                                     },
                                     {"knife.TriggerExit(enemy)", "enemy.TriggerExit(knife)"}},
                             EndCase{"TeleportedAway",
                                     [](engine::Scene&, SceneObject& e) {
                                         // Far outside the combined reach of 0.2 + 0.4 = 0.6.
                                         e.SetPosition({5, 0});
                                     },
                                     {"knife.TriggerExit(enemy)", "enemy.TriggerExit(knife)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A trigger on a child that joins its parent's body: its contacts reach the parent's object too, and
// switching the parent's body off ends them for everyone who heard them begin; switched on again
// they begin again.
TEST_F(Physics, AParentsBodyDisabledEndsItsChildsTriggerForEveryoneWhoHeardItBegin) {
    SceneObject& hero = Hero({0, 0}, 1.5f);
    Gem({1, 0});
    Start();
    const Journal enters = Sorted({"ring.TriggerEnter(gem)", "hero.TriggerEnter(gem)", "gem.TriggerEnter(ring)"});
    ASSERT_EQ(Step(), enters);
    auto& body = *hero.GetComponent<engine::RigidBody>();
    body.SetEnabled(false);
    EXPECT_EQ(Take(), Sorted({"ring.TriggerExit(gem)", "hero.TriggerExit(gem)", "gem.TriggerExit(ring)"}));
    EXPECT_EQ(Step(2), Journal{});
    body.SetEnabled(true);
    EXPECT_EQ(Step(), enters);
}

// A collider belongs to the nearest rigid body up its parents as they are now: one moved under
// another body is carried by that body, and one whose parent gets a body joins it.
TEST_F(Physics, AColliderFollowsTheBodyItsParentsHaveNow) {
    SceneObject& hero = Hero({0, 0}, 1.5f);
    SceneObject& cart = Object("cart", {10, 0});
    Body(cart, BodyType::Kinematic);
    SceneObject& stand = Object("stand", {20, 0});
    SceneObject& post = Object("post", {20, 0}, &stand);
    Circle(post, 1.5f, true);
    Gem({1, 0});
    Gem({11, 0});
    Gem({21, 0});
    Start();
    Step();
    hero.child(0)->SetParent(&cart, false);  // the ring, now at the cart
    const Journal moved = Step();
    EXPECT_EQ(std::count(moved.begin(), moved.end(), "cart.TriggerEnter(gem)"), 1);
    EXPECT_EQ(std::count(moved.begin(), moved.end(), "hero.TriggerEnter(gem)"), 0);

    Body(stand, BodyType::Kinematic);
    const Journal joined = Step();
    EXPECT_EQ(std::count(joined.begin(), joined.end(), "stand.TriggerStay(gem)"), 1);
}

// Crowd walkers (enemy circles 0.4 units across that overlap) make no collision hooks with each
// other: away from every other dynamic body the crowd pass pushes them apart (their velocities
// untouched) and triggers still find them; within 40 units of the hero, and until it is beyond 48
// units, the simulation collides them: its contact solver passes one's velocity on to the other.
TEST_F(Physics, CrowdWalkersCollideNearTheHeroAndArePushedApartQuietlyAwayFromIt) {
    auto walker = [&](engine::Vec2 at) -> SceneObject& {
        SceneObject& w = Enemy(at);
        w.GetComponent<engine::RigidBody>()->SetCrowd(true);
        return w;
    };
    SceneObject& a = walker({0, 0});
    SceneObject& b = walker({0.5f, 0});
    SceneObject& knife = Knife({0.25f, 0});
    SceneObject& hero = Hero({100, 0}, 0);
    Start();
    EXPECT_EQ(Step(), Sorted({"knife.TriggerEnter(enemy)", "knife.TriggerEnter(enemy)", "enemy.TriggerEnter(knife)",
                              "enemy.TriggerEnter(knife)"}));
    EXPECT_GT(engine::Length(b.position().xy() - a.position().xy()), 0.5f);

    scene.Destroy(knife);
    Step();
    auto& bodyB = *b.GetComponent<engine::RigidBody>();
    // Overlapping again, a moving at b, with the hero at each distance: near at 30, still near at
    // 45 (between the two distances), far at 60.
    for (float heroAt : {30.0f, 45.0f, 60.0f}) {
        SCOPED_TRACE(heroAt);
        a.SetPosition({0, 0});
        b.SetPosition({0.5f, 0});
        a.GetComponent<engine::RigidBody>()->SetVelocity({3, 0});
        bodyB.SetVelocity({});
        hero.SetPosition({heroAt, 0});
        EXPECT_EQ(Step(), Journal{});
        EXPECT_GT(engine::Length(b.position().xy() - a.position().xy()), 0.5f);
        EXPECT_EQ(bodyB.velocity().x > 0, heroAt < 50) << "simulated near the hero only";
    }
}

TEST_F(Physics, AReenabledColliderBeginsAgain) {
    Knife({0, 0});
    auto& circle = *Enemy({0, 0}).GetComponent<engine::CircleCollider>();
    Start();
    Step();
    circle.SetEnabled(false);
    // Drops what the disabling wrote. No step runs before the circle is enabled again, so the next
    // one must report a new begin and not a stay.
    Take();
    circle.SetEnabled(true);
    EXPECT_EQ(Step(), Sorted({"knife.TriggerEnter(enemy)", "enemy.TriggerEnter(knife)"}));
}

TEST_F(Physics, DynamicBodiesPushEachOther) {
    SceneObject& hero = Hero({0, 0}, 0);
    SceneObject& enemy = Enemy({-2, 0});
    Start();
    // Sixty steps make one second, so the unhindered enemy would go from -2 to -2 + 3 = 1.
    for (int i = 0; i < 60; ++i) {
        enemy.GetComponent<engine::RigidBody>()->SetVelocity({3, 0});  // as enemies chase, every frame
        Step();
    }
    // Unhindered the enemy would be at x = 1; it stops at the hero's side and shoves it along.
    EXPECT_GT(hero.position().x, 0.2f);
    // Touching sides put the centres 0.3 + 0.4 = 0.7 apart; the 0.1 less allows for slight overlap
    // while pushing.
    EXPECT_LT(enemy.position().x, hero.position().x - 0.6f);
    // Both start on y = 0 and the push runs along x, so any drift would mean gravity or a sideways
    // shove.
    EXPECT_NEAR(enemy.position().y, 0, 1e-3f);
}

TEST_F(Physics, VelocityMovesTheObjectAndAPositionSetByCodeTeleports) {
    SceneObject& knife = Knife({0, 0});
    auto& rb = *knife.GetComponent<engine::RigidBody>();
    rb.SetVelocity({2, 0});
    Tile({10, 0});
    Start();
    // Half a second at 2 units per second gives 1.0, well short of the tile, which starts at x =
    // 8.
    Step(30);
    EXPECT_NEAR(knife.position().x, 1.0f, 1e-3f);
    EXPECT_EQ(rb.velocity(), (engine::Vec2{2, 0}));
    knife.SetPosition({10, 0, 0});
    EXPECT_EQ(Step(), Sorted({"knife.TriggerEnter(tile)", "tile.TriggerEnter(knife)"}));
    // The step that follows the teleport still applies the velocity, which adds 2 / 60, about
    // 0.033, to the new position.
    EXPECT_NEAR(knife.position().x, 10 + 2.0f / 60, 1e-3f);
}

// A still body with only triggers is left out of the step: it must still touch, move when sent,
// and be pushed once it has a solid shape.
TEST_F(Physics, AStillTriggerBodyTouchesMovesWhenSentAndIsPushedOnceSolid) {
    SceneObject& gem = Object("gem", {0, 0});
    auto& rb = Body(gem);
    Circle(gem, 0.2f, true);
    Tile({0, 0});
    Start();
    EXPECT_EQ(Step(), Sorted({"gem.TriggerEnter(tile)", "tile.TriggerEnter(gem)"}));
    // Lets the gem rest for half a second, so that the next step shows a still body keeps
    // reporting its contact.
    Step(30);
    EXPECT_EQ(Step(), Sorted({"gem.TriggerStay(tile)", "tile.TriggerStay(gem)"}));
    rb.SetVelocity({3, 0});
    Step(30);
    // 30 steps at 3 units per second is 3 * 30 / 60 = 1.5, so setting a velocity must move the
    // body again from the very first step.
    EXPECT_NEAR(gem.position().x, 1.5f, 1e-3f);
    rb.SetVelocity({0, 0});
    Step(5);
    // Adds a second, solid circle to the running scene. The gem rests at x = 1.5 and the new enemy
    // at 0.5, a gap of 1.0 - 0.8 = 0.2, so they don't touch yet.
    Circle(gem, 0.4f, false);
    SceneObject& enemy = Enemy({0.5f, 0});
    for (int i = 0; i < 30; ++i) {
        enemy.GetComponent<engine::RigidBody>()->SetVelocity({3, 0});
        Step();
    }
    // The gem was left at rest at 1.5, so only the enemy's push can bring it past 1.9.
    EXPECT_GT(gem.position().x, 1.9f);
}

// A fast body must not pass through a thin solid wall in one step, whatever else is in the world.
TEST_F(Physics, AFastBodyStopsAtAThinSolidWall) {
    SceneObject& wall = Object("wall", {5, 0});
    // No body is added, so the wall is static and its near face is at x = 4.95.
    wall.AddComponent<engine::BoxCollider>().size = {0.1f, 20};
    SceneObject& ball = Enemy({0, 0});
    auto& rb = *ball.GetComponent<engine::RigidBody>();
    Start();
    for (int i = 0; i < 20; ++i) {
        rb.SetVelocity({100, 0});  // 1.7 units a step, more than the wall and the ball together
        Step();
    }
    // Unstopped, the ball would travel about 33 units in these 20 steps. Staying below 5 means its
    // centre didn't cross the middle of the wall.
    EXPECT_LT(ball.position().x, 5);
}

// The game's world is 2 art pixels per unit: the hero's capsule is about 6 x 10 units and the
// fastest movers go about 100 units per second. Nothing in the simulation may clip such a step.
TEST_F(Physics, GameSizedBodiesKeepGameSpeedsAtTheFixedStep) {
    // One fast diagonal is included: 70.7 on both axes is a speed of about 100, or 1.67 units a
    // step.
    for (const engine::Vec2 velocity :
         {engine::Vec2{32, 0}, engine::Vec2{0, -100}, engine::Vec2{70.7f, 70.7f}}) {
        SCOPED_TRACE(testing::Message() << velocity.x << ", " << velocity.y);
        // A fresh scene per velocity, so no body from an earlier round can get in the way.
        engine::Scene field;
        SceneObject& hero = field.CreateObject("hero");
        hero.SetPosition({40, -20, 0});
        auto& rb = hero.AddComponent<engine::RigidBody>();
        auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
        capsule.size = {5.6f, 9.6f};
        // Lifts the capsule by half its height, so it spans 0 to 9.6 above the object's position.
        // The position checked below is therefore the bottom of the shape, not its middle.
        capsule.offset = {0, 4.8f};
        field.FinishLoading();
        for (int i = 0; i < 60; ++i) {
            rb.SetVelocity(velocity);  // as the hero walks, every frame
            field.Frame(1.0f / 60);
        }
        // One full second has passed, so the distance covered equals the velocity: at 32 per
        // second the hero goes from 40 to 72.
        EXPECT_NEAR(hero.position().x, 40 + velocity.x, 1e-2f);
        EXPECT_NEAR(hero.position().y, -20 + velocity.y, 1e-2f);
        EXPECT_NEAR(rb.velocity().x, velocity.x, 1e-3f);
        EXPECT_NEAR(rb.velocity().y, velocity.y, 1e-3f);
    }
}

TEST_F(Physics, AGrownPickUpCircleTouchesWhatItNowOverlapsAndAShrunkOneLetsGo) {
    SceneObject& hero = Hero({0, 0}, 0.5f);
    Gem({1.2f, 0});
    auto& ring = *hero.FindChild("ring")->GetComponent<engine::CircleCollider>();
    Start();
    // With radii 0.5 and 0.2 the ring ends 0.5 short of the gem at 1.2.
    EXPECT_EQ(Step(), Journal{});
    // A plain write to the field, with nothing moved and nothing else called; the next step has to
    // notice it. The reach is now 1.5 + 0.2 = 1.7, more than 1.2.
    ring.radius = 1.5f;
    EXPECT_EQ(Step(), Sorted({"ring.TriggerEnter(gem)", "hero.TriggerEnter(gem)", "gem.TriggerEnter(ring)"}));
    ring.radius = 0.5f;
    EXPECT_EQ(Step(), Sorted({"ring.TriggerExit(gem)", "hero.TriggerExit(gem)", "gem.TriggerExit(ring)"}));
}

TEST_F(Physics, ACapsuleTouchingWithSeveralPartsBeginsAndEndsOnce) {
    SceneObject& hero = Object("hero", {0, 0});
    Body(hero);
    auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
    capsule.size = {1, 3};  // round ends at y = +-1, a box between
    Tile({0, 0});           // covers every part
    // Touches the upper round end and the box's side at once.
    SceneObject& enemy = Object("enemy", {0.75f, 1});
    Body(enemy, BodyType::Kinematic);
    // The centre is 0.75 from the upper round end's centre, less than 0.5 + 0.4 = 0.9, and 0.25
    // from the box's side at x = 0.5.
    Circle(enemy, 0.4f, false);
    Start();
    // Contacts are counted per collider and not per part: the tile covers three parts of the
    // capsule, yet each side gets one begin.
    EXPECT_EQ(Step(),
              Sorted({"hero.TriggerEnter(tile)", "tile.TriggerEnter(hero)", "enemy.CollisionEnter(hero)",
                      "hero.CollisionEnter(enemy)", "enemy.TriggerEnter(tile)", "tile.TriggerEnter(enemy)"}));
    // Leaves the tile and the enemy at once. The enemy stays in the tile, so that pair must go on
    // with stays.
    hero.SetPosition({20, 0});
    EXPECT_EQ(Step(),
              Sorted({"hero.TriggerExit(tile)", "tile.TriggerExit(hero)", "enemy.CollisionExit(hero)",
                      "hero.CollisionExit(enemy)", "enemy.TriggerStay(tile)", "tile.TriggerStay(enemy)"}));
}

TEST_F(Physics, TemplatesHaveNoBodiesAndClonesGetTheirsWhenActivated) {
    Enemy({0, 0});
    SceneObject& knife = scene.CreateTemplate("knife");
    knife.AddComponent<ContactLog>();
    Body(knife, BodyType::Kinematic);
    Circle(knife, 0.2f, true);
    // The clone takes over the inactive state, which gives the test a moment where the object
    // exists but must not touch anything.
    knife.SetActive(false);
    Start();
    EXPECT_EQ(Step(), Journal{});
    SceneObject& clone = scene.Instantiate(knife, {0, 0}, 0);
    // The clone lies right on the enemy, but while it is inactive it makes no contact.
    EXPECT_EQ(Step(), Journal{});
    clone.SetActive(true);
    EXPECT_EQ(Step(), Sorted({"knife.TriggerEnter(enemy)", "enemy.TriggerEnter(knife)"}));
}

TEST_F(Physics, AHookThatDisablesItsOwnTriggerGetsNoFurtherHooksAndEveryBeginIsEnded) {
    Hero({0, 0}, 1.5f);
    SceneObject& gem = Gem({1, 0});
    auto& log = *gem.GetComponent<ContactLog>();
    // Disables the collider in the middle of hook delivery, when the ring and the hero may or may
    // not have heard of the contact yet.
    log.onTriggerEnter = [&](Collider&) { gem.GetComponent<engine::CircleCollider>()->SetEnabled(false); };
    Start();
    // The test doesn't fix who hears the begin, since that depends on the delivery order. It asks
    // that whoever got a begin also got an end, and one that heard nothing passes with zero of
    // both.
    Journal first = Step();
    for (const char* side : {"ring", "hero", "gem"}) {
        auto count = [&](const char* hook) {
            return std::count_if(first.begin(), first.end(), [&](const std::string& line) {
                return line.starts_with(std::string(side) + "." + hook);
            });
        };
        EXPECT_EQ(count("TriggerEnter"), count("TriggerExit")) << side;
    }
    // Without this line the counts above would also match if no hook had run at all.
    EXPECT_TRUE(std::count(first.begin(), first.end(), "gem.TriggerEnter(ring)"))
        << testing::PrintToString(first);
    EXPECT_EQ(Step(), Journal{});
}

// An enemy sets its hit points in Start: a knife that touched it before would find it at zero.
class HitPoints : public engine::Cloneable<HitPoints> {
public:
    // Stays zero until Start runs, which is how a hit that comes too early is recognised.
    int hp = 0;
    int hits = 0;
    int hitsBeforeStart = 0;
    void Start() override { hp = 3; }
    void OnTriggerEnter(Collider&) override {
        ++hits;
        if (hp == 0) ++hitsBeforeStart;
    }
};

struct SpawnCase {
    const char* name;
    bool spawnedByAContact;  // else between two frames
};
void PrintTo(const SpawnCase& c, std::ostream* os) {
    *os << c.name;
}

class SpawnedOntoATrigger : public Physics, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnedOntoATrigger, StartsBeforeItsFirstContact) {
    SceneObject& tmpl = scene.CreateTemplate("enemy");
    Body(tmpl);
    Circle(tmpl, 0.4f, false);
    tmpl.AddComponent<HitPoints>();
    SceneObject& knife = Knife({0, 0});
    SceneObject* spawned = nullptr;
    auto spawn = [&] {
        // Spawns once only. The spawned enemy touches the knife too and runs the same callback,
        // which would otherwise add another enemy each time.
        if (!spawned) spawned = &scene.Instantiate(tmpl, {0, 0}, 0);
    };
    if (GetParam().spawnedByAContact) {
        // Gives the knife something to touch in the first step, so that its hook can do the
        // spawning. Both are kinematic triggers and must still report each other.
        Gem({0, 0});
        knife.GetComponent<ContactLog>()->onTriggerEnter = [&](Collider&) { spawn(); };
    }
    Start();
    if (GetParam().spawnedByAContact) {
        // Both steps fall within one frame, so the new enemy has to be started between them and
        // not merely at the next frame.
        scene.Frame(2.0f / 60);  // two physics steps: the spawn happens in the first
    } else {
        Step();
        spawn();
        Step();
    }
    ASSERT_NE(spawned, nullptr);
    const HitPoints& enemy = *spawned->GetComponent<HitPoints>();
    // Proves that the knife reached the enemy; with no hits the check below would pass for
    // nothing.
    EXPECT_GT(enemy.hits, 0);
    EXPECT_EQ(enemy.hitsBeforeStart, 0);
}

INSTANTIATE_TEST_SUITE_P(Physics, SpawnedOntoATrigger,
                         ::testing::Values(SpawnCase{"BetweenFrames", false},
                                           SpawnCase{"ByAContactHook", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kinds with a hook of their own in each of the ways the game writes one (protected, public,
// from a base the kind derives from), and a kind with none: the physics tells only what a kind
// has its own hook for, and keeps no pair that neither side hears.
class EnterHeard : public engine::Cloneable<EnterHeard> {
protected:
    void OnTriggerEnter(Collider& c) override {
        journal.push_back(sceneObject().name + ".Enter(" + c.sceneObject().name + ")");
    }
};
class StayHeard : public engine::Cloneable<StayHeard> {
public:
    void OnCollisionStay(Collider& c) override {
        journal.push_back(sceneObject().name + ".Stay(" + c.sceneObject().name + ")");
    }
};
class HeardThroughItsBase : public engine::Cloneable<HeardThroughItsBase, EnterHeard> {};
class Deaf : public engine::Cloneable<Deaf> {};

static_assert(engine::HooksOf<Deaf>() == 0);
static_assert(engine::HooksOf<EnterHeard>() == engine::kTriggerEnter);
static_assert(engine::HooksOf<StayHeard>() == engine::kCollisionStay);
static_assert(engine::HooksOf<HeardThroughItsBase>() == engine::kTriggerEnter);
static_assert(engine::HooksOf<ContactLog>() == (engine::kTriggerHooks | engine::kCollisionHooks));

class HooksHeard;
struct HearingCase {
    const char* name;
    std::function<void(HooksHeard&)> build;
    Journal first, second;  // after the first and the second step
};
void PrintTo(const HearingCase& c, std::ostream* os) {
    *os << c.name;
}

class HooksHeard : public Physics, public ::testing::WithParamInterface<HearingCase> {
public:
    template <class Kind>
    SceneObject& With(const char* name, engine::Vec2 at, BodyType type, float radius, bool trigger,
                      bool crowd = false) {
        SceneObject& o = scene.CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<Kind>();
        Body(o, type).SetCrowd(crowd);
        Circle(o, radius, trigger);
        return o;
    }
};

TEST_P(HooksHeard, OnlyTheHooksAKindHasItsOwnOf) {
    GetParam().build(*this);
    Start();
    EXPECT_EQ(Step(), Sorted(GetParam().first));
    EXPECT_EQ(Step(), Sorted(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, HooksHeard,
    ::testing::Values(
        // A gem nobody on its side hears, found by the pick-up circle's own look (the hero's
        // solid body hears no trigger, so the gem looks for nothing itself).
        HearingCase{"ADeafTriggerIsFoundByATriggerThatHears",
                    [](HooksHeard& t) {
                        SceneObject& hero = t.With<Deaf>("hero", {0, 0}, BodyType::Dynamic, 0.5f, false);
                        SceneObject& ring = t.scene.CreateObject("ring", &hero);
                        ring.AddComponent<EnterHeard>();
                        HooksHeard::Circle(ring, 1.5f, true);
                        t.With<Deaf>("gem", {1, 0}, BodyType::Kinematic, 0.2f, true);
                    },
                    {"ring.Enter(gem)"},
                    {}},
        // A solid shape that hears triggers: the deaf trigger still looks for it, near the hero
        // and far from it (a crowd walker out of the simulation).
        HearingCase{"ADeafTriggerIsHeardByASolidBody",
                    [](HooksHeard& t) {
                        t.With<Deaf>("gem", {0, 0}, BodyType::Kinematic, 0.2f, true);
                        t.With<EnterHeard>("enemy", {0.3f, 0}, BodyType::Dynamic, 0.4f, false);
                    },
                    {"enemy.Enter(gem)"},
                    {}},
        HearingCase{"ADeafTriggerIsHeardByAFarWalker",
                    [](HooksHeard& t) {
                        t.With<Deaf>("gem", {0, 0}, BodyType::Kinematic, 0.2f, true);
                        t.With<HeardThroughItsBase>("enemy", {0.3f, 0}, BodyType::Dynamic, 0.4f, false, true);
                        t.Hero({100, 0}, 0);
                    },
                    {"enemy.Enter(gem)"},
                    {}},
        HearingCase{"ACollisionHeardOnOneSide",
                    [](HooksHeard& t) {
                        t.With<StayHeard>("enemy", {0, 0}, BodyType::Dynamic, 0.4f, false);
                        t.With<Deaf>("other", {0.7f, 0}, BodyType::Dynamic, 0.4f, false);
                    },
                    {},
                    {"enemy.Stay(other)"}},
        HearingCase{"AKnifeThatHearsOnlyItsEnter",
                    [](HooksHeard& t) {
                        t.With<EnterHeard>("knife", {0, 0}, BodyType::Kinematic, 0.2f, true);
                        t.With<StayHeard>("enemy", {0.3f, 0}, BodyType::Dynamic, 0.4f, false);
                    },
                    {"knife.Enter(enemy)"},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
