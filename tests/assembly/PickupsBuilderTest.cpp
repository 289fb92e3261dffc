// The shipped pickup data: every pickup template collects, every gem pays, the coin has its
// animations, the crates stand on the field and the hero can pick up and use the garlic.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "enemies/EnemyGenerator.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "pickups/AirDrop.h"
#include "pickups/Coin.h"
#include "pickups/ExpManager.h"
#include "pickups/Gem.h"
#include "pickups/GetItemCircle.h"
#include "pickups/Pickup.h"
#include "pickups/SupplyCrate.h"
#include "player/GarlicRange.h"
#include "player/Player.h"
#include "assembly/GameScene.h"

namespace {

TEST(PickupsBuilder, ShippedDataMakesEveryPickupCollectable) {
    engine::Scene scene;
    BuildGameScene(scene, GAME_ASSET_DIR);
    scene.FinishLoading();
    int pickups = 0, crates = 0;
    for (const auto& object : scene.objects()) {
        if (object->isTemplate() && !object->parent() && object->tag != "Enemy" && !object->tag.empty()) {
            const auto* pickup = object->GetComponent<Pickup>();
            ASSERT_NE(pickup, nullptr) << object->name;
            EXPECT_GT(pickup->moveSpeed, GameManager::Inst->defaultMoveSpeed)
                << object->name;  // never trails
            if (const auto* gem = object->GetComponent<Gem>()) {
                EXPECT_GT(gem->exp, 0) << object->name;
            }
            ++pickups;
        }
        if (!object->isTemplate() && object->GetComponent<AirDrop>() && object->GetComponent<SupplyCrate>())
            ++crates;
    }
    EXPECT_EQ(pickups, 14);  // coin, six gems, four item gems, the ultimate item, garlic, food
    EXPECT_GT(crates, 0);

    const GameManager& game = *GameManager::Inst;
    ASSERT_TRUE(game.coinObj);
    EXPECT_NE(game.coinObj->GetComponent<Coin>(), nullptr);
    EXPECT_NE(game.coinObj->GetComponent<engine::Animator>(), nullptr);
    EXPECT_GT(ExpManager::Inst->defaultMaxExp, 0);
    const Player& hero = *game.player;
    EXPECT_NE(hero.getItemCircle->sceneObject().GetComponent<GetItemCircle>(), nullptr);
    ASSERT_TRUE(hero.garlicRangeArea);
    EXPECT_NE(hero.garlicRangeArea->GetComponent<GarlicRange>(), nullptr);
    EXPECT_GT(hero.garlicTime, 0);
}

}  // namespace
