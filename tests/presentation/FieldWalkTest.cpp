// The built field under a hero that walks far in every direction: there is always ground under
// the hero and around it, however it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "presentation/MapManager.h"
#include "assembly/FieldBuilder.h"
#include "assembly/SceneJson.h"

namespace {

TEST(FieldWalk, GroundSurroundsTheHeroWhereverItWalks) {
    engine::Scene scene;
    const auto sprites = engine::SpriteLibrary::LoadAssets(GAME_ASSET_DIR, nullptr);
    auto& map = scene.CreateObject("MapManager").AddComponent<MapManager>();
    BuildField(scene, SceneJson::Load(GAME_ASSET_DIR "/scene/field.json"), sprites, map);
    ASSERT_EQ(map.fieldList.size(), 9u);
    const float size = map.fieldSize;
    ASSERT_GT(size, 0);

    engine::SceneObject& hero = scene.CreateObject("Hero");
    auto& body = hero.AddComponent<engine::RigidBody>();
    hero.AddComponent<engine::CapsuleCollider>();
    map.hero = &hero;
    scene.FinishLoading();

    // Every point within three quarters of a tile length of the hero lies on some tile: more than
    // the view shows at any camera distance.
    auto covered = [&](engine::Vec2 p) {
        for (const auto& tile : map.fieldList) {
            const engine::Vec3 c = tile->position();
            if (std::abs(p.x - c.x) <= size / 2 && std::abs(p.y - c.y) <= size / 2) return true;
        }
        return false;
    };
    // Units per second: 20 s on each leg cross five tiles along each axis it moves on.
    const std::vector<engine::Vec2> legs = {{64, 0}, {0, 64}, {-64, -64}, {64, -64}, {-64, 0}};
    for (const engine::Vec2& velocity : legs) {
        body.SetVelocity(velocity);
        for (int frame = 0; frame < 600; ++frame) {
            scene.Frame(1.0f / 30);
            const engine::Vec2 at = hero.position().xy();
            const float reach = size * 0.75f;
            for (engine::Vec2 look :
                 {engine::Vec2{0, 0}, engine::Vec2{reach, reach}, engine::Vec2{-reach, reach},
                  engine::Vec2{reach, -reach}, engine::Vec2{-reach, -reach}}) {
                ASSERT_TRUE(covered(at + look)) << "no ground at " << at.x + look.x << ", " << at.y + look.y
                                                << " with the hero at " << at.x << ", " << at.y;
            }
        }
    }
}

}  // namespace
