// Spawn placement: how many clones each operation makes and on which areas, the random side,
// points inside an area whatever the corners' order, and the groups' accumulating offsets.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/ObjectName.h"
#include "enemies/Spawner.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kCrab = static_cast<int>(ObjectName::Crab);
constexpr int kEmpty = static_cast<int>(ObjectName::Demon);  // a slot without a template

// Four side areas and two start areas, 200 units apart so that a clone (and a group walking up to
// 50 units per member) tells which area it came from.
struct GeneratorScene {
    // The scene owns every object made here; the raw pointers below only borrow from it and are
    // valid as long as this struct lives.
    engine::Scene scene;
    GameManager* game = nullptr;
    EnemyGenerator* generator = nullptr;
    engine::SceneObject* view = nullptr;

    GeneratorScene() {
        game = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        // The controller is here to hold the enemy field. Disabled, it doesn't add its own frame
        // logic to the spawn tests.
        game->SetEnabled(false);
        game->enemyField = &scene.CreateObject("EnemyField");
        generator = &scene.CreateObject("EnemyGenerator").AddComponent<EnemyGenerator>();
        // With 25 slots, 24 is the last valid index, so the cases below use 25 as the first one
        // past the end. Only the crab slot is filled.
        generator->templateList.resize(25);
        generator->templateList[kCrab] = &scene.CreateTemplate("Crab");
        view = &scene.CreateObject("View");
        // The order of insertion is the meaning: slots 0 to 3 are right, top, left and bottom,
        // centred at x = 0, 200, 400 and 600. The start areas follow at 800 and 1000, so the area
        // number matches the index in CountByArea.
        for (int i = 0; i < 4; ++i)
            generator->surroundTiles.push_back(&Area(CenterOf(i), {-1, -1}, {1, 1}));
        for (int i = 4; i < 6; ++i)
            generator->startSpawners.push_back(&Area(CenterOf(i), {-1, -1}, {1, 1}));
        scene.FinishLoading();
    }

    static engine::Vec2 CenterOf(int area) { return {200.0f * static_cast<float>(area), 0}; }

    // Builds an area as a child of the view, with both corners as children of the area. The
    // corners are therefore given relative to the centre, and moving the view carries everything
    // along. Tests also call it after loading to add an area of their own.
    Spawner& Area(engine::Vec2 at, engine::Vec2 a, engine::Vec2 b) {
        engine::SceneObject& object = scene.CreateObject("Area", view);
        object.SetLocalPosition(at);
        auto& area = object.AddComponent<Spawner>();
        area.rangeA = &scene.CreateObject("A", &object);
        area.rangeA->SetLocalPosition(a);
        area.rangeB = &scene.CreateObject("B", &object);
        area.rangeB->SetLocalPosition(b);
        return area;
    }

    // Returns world positions in the order of the field's children, which the group test relies on
    // to match members with their offsets.
    std::vector<engine::Vec3> Clones() const {
        std::vector<engine::Vec3> points;
        for (engine::SceneObject* clone : game->enemyField->children())
            points.push_back(clone->position());
        return points;
    }

    // Clones per area: right, top, left, bottom, then the two start areas.
    std::array<int, 6> CountByArea() const {
        std::array<int, 6> counts{};
        // Dividing by the spacing and rounding gives each area 100 units on either side: a clone
        // at x = 640 yields 3.2 and counts for area 3. A clone outside the six areas makes at()
        // throw instead of being counted wrongly.
        for (engine::Vec3 p : Clones())
            ++counts.at(static_cast<std::size_t>(std::lround(p.x / 200.0f)));
        return counts;
    }
};

TEST(EnemyGeneratorTest, EachOperationSpawnsOnItsAreas) {
    using Op = std::function<void(EnemyGenerator&)>;
    struct Case {
        const char* name;
        Op spawn;
        // Operations without a random side spend this number on their first point instead, so
        // their rows use 0.5, the middle.
        float sideDraw;  // the first draw: the random side, where there is one
        std::array<int, 6> expected;
    };
    // Quantities are per area: Spawn 2 makes eight clones in all, and SpawnGroup 3x2 makes two
    // groups of three on each side. The random side is the draw times four, rounded down, so 0.75
    // gives 3. Its numbering differs from the tile order: side 0 is left, which is tile 2. An
    // empty expected list means zero everywhere, as for amounts of zero or less, empty slots and
    // indexes outside the list.
    const std::vector<Case> cases = {
        {"Spawn 1", [](EnemyGenerator& g) { g.Spawn(kCrab, 1); }, 0.5f, {1, 1, 1, 1, 0, 0}},
        {"Spawn 2", [](EnemyGenerator& g) { g.Spawn(kCrab, 2); }, 0.5f, {2, 2, 2, 2, 0, 0}},
        {"StartSpawn 3", [](EnemyGenerator& g) { g.StartSpawn(kCrab, 3); }, 0.5f, {0, 0, 0, 0, 3, 3}},
        {"SpawnGroup 3x2", [](EnemyGenerator& g) { g.SpawnGroup(kCrab, 3, 2); }, 0.5f, {6, 6, 6, 6, 0, 0}},
        {"RightSpawn", [](EnemyGenerator& g) { g.RightSpawn(kCrab, 2); }, 0.5f, {2, 0, 0, 0, 0, 0}},
        {"TopSpawn", [](EnemyGenerator& g) { g.TopSpawn(kCrab, 2); }, 0.5f, {0, 2, 0, 0, 0, 0}},
        {"LeftSpawn", [](EnemyGenerator& g) { g.LeftSpawn(kCrab, 2); }, 0.5f, {0, 0, 2, 0, 0, 0}},
        {"BottomSpawn", [](EnemyGenerator& g) { g.BottomSpawn(kCrab, 2); }, 0.5f, {0, 0, 0, 2, 0, 0}},
        {"RightSpawnGroup",
         [](EnemyGenerator& g) { g.RightSpawnGroup(kCrab, 2, 2); },
         0.5f,
         {4, 0, 0, 0, 0, 0}},
        {"TopSpawnGroup", [](EnemyGenerator& g) { g.TopSpawnGroup(kCrab, 2, 2); }, 0.5f, {0, 4, 0, 0, 0, 0}},
        {"LeftSpawnGroup",
         [](EnemyGenerator& g) { g.LeftSpawnGroup(kCrab, 2, 2); },
         0.5f,
         {0, 0, 4, 0, 0, 0}},
        {"BottomSpawnGroup",
         [](EnemyGenerator& g) { g.BottomSpawnGroup(kCrab, 2, 2); },
         0.5f,
         {0, 0, 0, 4, 0, 0}},
        // The random side: 0 left, 1 top, 2 right, 3 bottom.
        {"random side 0",
         [](EnemyGenerator& g) { g.SpawnRandomDirection(kCrab, 1); },
         0.0f,
         {0, 0, 1, 0, 0, 0}},
        {"random side 1",
         [](EnemyGenerator& g) { g.SpawnRandomDirection(kCrab, 1); },
         0.25f,
         {0, 1, 0, 0, 0, 0}},
        {"random side 2",
         [](EnemyGenerator& g) { g.SpawnRandomDirection(kCrab, 1); },
         0.5f,
         {1, 0, 0, 0, 0, 0}},
        {"random side 3",
         [](EnemyGenerator& g) { g.SpawnRandomDirection(kCrab, 1); },
         0.75f,
         {0, 0, 0, 1, 0, 0}},
        {"random group 3x1",
         [](EnemyGenerator& g) { g.SpawnGroupRandomDirection(kCrab, 3, 1); },
         0.25f,
         {0, 3, 0, 0, 0, 0}},
        {"random groups 3x2 share a side",
         [](EnemyGenerator& g) { g.SpawnGroupRandomDirection(kCrab, 3, 2); },
         0.75f,
         {0, 0, 0, 6, 0, 0}},
        {"quantity 0", [](EnemyGenerator& g) { g.Spawn(kCrab, 0); }, 0.5f, {}},
        {"negative quantity", [](EnemyGenerator& g) { g.StartSpawn(kCrab, -2); }, 0.5f, {}},
        {"group of 0", [](EnemyGenerator& g) { g.SpawnGroup(kCrab, 0, 3); }, 0.5f, {}},
        {"empty template", [](EnemyGenerator& g) { g.Spawn(kEmpty, 1); }, 0.5f, {}},
        {"empty template, random side",
         [](EnemyGenerator& g) { g.SpawnGroupRandomDirection(kEmpty, 3, 1); },
         0.5f,
         {}},
        {"index past the list", [](EnemyGenerator& g) { g.Spawn(25, 1); }, 0.5f, {}},
        {"negative index", [](EnemyGenerator& g) { g.RightSpawn(-1, 1); }, 0.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorScene field;
        // The last scripted number goes on serving later draws, which is needed because each clone
        // takes several. At 0.5 the group offsets are zero as well, so groups stay at the centre
        // of their area.
        engine::ScriptedRandom script({c.sideDraw, 0.5f});  // then every point at the middle
        c.spawn(*field.generator);
        EXPECT_EQ(field.CountByArea(), c.expected);
        for (engine::Vec3 p : field.Clones())
            EXPECT_EQ(p.z, 0);
    }
}

TEST(EnemyGeneratorTest, RandomPointsStayBetweenTheCornersInEitherOrder) {
    struct Case {
        engine::Vec2 a, b;
        float draw;  // for x and y alike
        engine::Vec2 expected;
    };
    // The draw runs in a straight line from the first corner to the second, without sorting them:
    // 0 gives the first corner even when it is the larger one. In the fifth row x is 4 - 2 × 0.25
    // = 3.5 and y is 1 - 2 × 0.25 = 0.5.
    const std::vector<Case> cases = {
        {{2, -1}, {4, 1}, 0.0f, {2, -1}},
        {{2, -1}, {4, 1}, 1.0f, {4, 1}},
        {{4, 1}, {2, -1}, 0.0f, {4, 1}},
        {{4, 1}, {2, -1}, 1.0f, {2, -1}},
        {{4, 1}, {2, -1}, 0.25f, {3.5f, 0.5f}},
        {{5, 5}, {5, 5}, 0.75f, {5, 5}},  // no area: exactly the point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corners " << c.a.x << "," << c.a.y << " / " << c.b.x << ","
                                        << c.b.y << ", draw " << c.draw);
        GeneratorScene field;
        field.view->SetPosition({10, 20, 0});  // the area moved with its view since it was made
        Spawner& area = field.Area({0, 0}, c.a, c.b);
        // One number is enough for both axes, as it is repeated for the second draw.
        engine::ScriptedRandom script({c.draw});
        area.RandomInstantiate(*field.generator->templateList[kCrab]);
        // Stops the case here if the count is wrong, because the next line reads the first
        // element.
        ASSERT_EQ(field.Clones().size(), 1u);
        // The view's shift is added to the expected point: (3.5, 0.5) must appear at (13.5, 20.5).
        // Corners read as local positions would miss it.
        EXPECT_EQ(field.Clones()[0], (engine::Vec3{c.expected.x + 10, c.expected.y + 20, 0}));
    }
}

TEST(EnemyGeneratorTest, GroupMembersWalkFromOneAnother) {
    GeneratorScene field;
    Spawner& area = field.Area({0, 0}, {-2, -2}, {2, 2});
    // Base point (0, 0); then x, y offsets per member: (+50, -50), (+25, 0), (-50, +10).
    engine::ScriptedRandom script({0.5f, 0.5f, 1.0f, 0.0f, 0.75f, 0.5f, 0.0f, 0.6f});
    area.RandomGroupInstantiate(*field.generator->templateList[kCrab], 3);
    // Each offset is added to the previous member's position, not to the base: (50, -50), then 50
    // + 25 = 75, then 75 - 50 = 25 with y at -50 + 10 = -40. The base point itself gets no clone.
    const std::vector<engine::Vec3> expected = {{50, -50, 0}, {75, -50, 0}, {25, -40, 0}};
    const std::vector<engine::Vec3> made = field.Clones();
    ASSERT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Compared with a tolerance, since 0.6 has no exact float form and the offset made from it
        // is only close to 10.
        EXPECT_NEAR(made[i].x, expected[i].x, 1e-4) << "member " << i;
        EXPECT_NEAR(made[i].y, expected[i].y, 1e-4) << "member " << i;
    }
}

}  // namespace
