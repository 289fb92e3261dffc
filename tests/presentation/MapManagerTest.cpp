// The endless field: tiles wrap around the hero one column or row at a time, a corner step wraps
// both, a report that differs only in depth changes nothing, and a run start puts the grid back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "presentation/Field.h"
#include "presentation/MapBlock.h"
#include "presentation/MapManager.h"

namespace {

constexpr float kSize = 10;

using Cell = std::pair<int, int>;  // a tile's place in tile lengths

class MapManagerTest : public ::testing::Test {
protected:
    MapManagerTest() {
        map = &scene.CreateObject("MapManager").AddComponent<MapManager>();
        map->fieldSize = kSize;
        for (int row = -1; row <= 1; ++row) {
            for (int column = -1; column <= 1; ++column) {
                engine::SceneObject& tile = scene.CreateObject("Tile");
                tile.SetPosition({column * kSize, row * kSize, 0});
                tile.AddComponent<Field>();
                map->fieldList.push_back(&tile);
            }
        }
        scene.FinishLoading();
        scene.Frame(0.02f);  // the tiles record where they start
    }

    std::set<Cell> Cells() const {
        std::set<Cell> cells;
        for (const auto& tile : map->fieldList)
            cells.insert(
                {static_cast<int>(tile->position().x / kSize), static_cast<int>(tile->position().y / kSize)});
        return cells;
    }
    // The 3x3 block of cells centred on (x, y).
    static std::set<Cell> GridAround(int x, int y) {
        std::set<Cell> cells;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                cells.insert({x + dx, y + dy});
        return cells;
    }
    void Report(int x, int y, float z = 0) { map->MoveField({x * kSize, y * kSize, z}); }

    engine::Scene scene;
    MapManager* map = nullptr;
};

TEST_F(MapManagerTest, WalkingOntoANeighbourMovesTheFarColumnOrRowToTheFront) {
    struct Step {
        Cell to;
        std::set<Cell> grid;
    };
    const std::vector<Step> walk = {
        {{1, 0}, GridAround(1, 0)},  // right: the left column jumps three tile lengths
        {{1, 0}, GridAround(1, 0)},  // standing still: reported every step, nothing moves
        {{1, 1}, GridAround(1, 1)},  // up
        {{0, 1}, GridAround(0, 1)},  // left
        {{0, 0}, GridAround(0, 0)},  // down
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(testing::Message() << "to " << step.to.first << ", " << step.to.second);
        Report(step.to.first, step.to.second);
        EXPECT_EQ(Cells(), step.grid);
        EXPECT_EQ(map->currentFieldPos, (engine::Vec3{step.to.first * kSize, step.to.second * kSize, 0}));
    }
}

TEST_F(MapManagerTest, ACornerStepWrapsColumnsAndRowsSoGroundStaysOnEverySide) {
    Report(1, 1);
    EXPECT_EQ(Cells(), GridAround(1, 1));
    Report(2, 2);
    EXPECT_EQ(Cells(), GridAround(2, 2));
}

TEST_F(MapManagerTest, AReportDifferingOnlyInDepthChangesNothing) {
    Report(0, 0, 5);
    EXPECT_EQ(Cells(), GridAround(0, 0));
    EXPECT_EQ(map->currentFieldPos, (engine::Vec3{0, 0, 0}));
}

TEST_F(MapManagerTest, FieldResetPutsEveryTileBackAndKeepsTheCurrentPosition) {
    Report(1, 0);
    Report(2, 0);
    map->FieldReset();
    EXPECT_EQ(Cells(), GridAround(0, 0));
    EXPECT_EQ(map->currentFieldPos, (engine::Vec3{2 * kSize, 0, 0}));
}

// The frame's look-up: the tile whose square holds the hero's position, the current one kept while
// it still does (its edges and corners included), and nothing while the hero is inactive (the
// title screen) or gone.
TEST_F(MapManagerTest, TheTileUnderTheActiveHeroMovesTheField) {
    engine::SceneObject& hero = scene.CreateObject("Hero");
    map->hero = &hero;
    hero.SetPosition({kSize + 2, 0, 0});
    scene.Frame(0.05f);
    EXPECT_EQ(Cells(), GridAround(1, 0));
    hero.SetPosition({kSize * 1.5f, -kSize / 2, 0});  // the corner of its tile: still on it
    scene.Frame(0.05f);
    EXPECT_EQ(Cells(), GridAround(1, 0));

    hero.SetActive(false);
    hero.SetPosition({0, 2, 0});
    scene.Frame(0.05f);
    EXPECT_EQ(Cells(), GridAround(1, 0));
    hero.SetActive(true);
    scene.Frame(0.05f);
    EXPECT_EQ(Cells(), GridAround(0, 0));

    scene.Destroy(hero);
    scene.Frame(0.05f);
    scene.Frame(0.05f);
    EXPECT_EQ(Cells(), GridAround(0, 0));
}

TEST(MapBlock, ADecorationDropsOntoTheGroundPlaneKeepingItsPlace) {
    engine::Scene scene;
    engine::SceneObject& tile = scene.CreateObject("Tile");
    tile.SetPosition({20, 0, 3});
    engine::SceneObject& rock = scene.CreateObject("Rock", &tile);
    rock.SetLocalPosition({1.5f, -2, -1});
    rock.AddComponent<MapBlock>();
    scene.FinishLoading();
    scene.Frame(0.02f);
    EXPECT_EQ(rock.position(), (engine::Vec3{21.5f, -2, 0}));
}

}  // namespace
