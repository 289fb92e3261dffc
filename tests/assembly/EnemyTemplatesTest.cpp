// The enemy and pickup templates built from the game's data: every spawn slot filled, every enemy
// able to hurt, die and drop, and each kind of enemy present.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyGenerator.h"
#include "enemies/ObjectName.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteAnimatorOutput.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "assembly/EnemyTemplatesBuilder.h"
#include "assembly/SceneJson.h"

namespace {

TEST(EnemyTemplatesTest, GameDataFillsEverySlotWithAWorkingTemplate) {
    engine::Scene scene;
    engine::LogCapture log;
    // Held by a shared pointer because the animator output below takes a share of the same library
    // that the builder reads its sprites from.
    auto sprites = std::make_shared<const engine::SpriteLibrary>(
        engine::SpriteLibrary::LoadAssets(GAME_ASSET_DIR, nullptr));
    auto& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    auto& generator = scene.CreateObject("EnemyGenerator").AddComponent<EnemyGenerator>();
    engine::SceneObject& view = scene.CreateObject("MainCamera");
    const EnemyTemplatesBuilder::Context context{
        {*sprites, std::make_shared<engine::SpriteAnimatorOutput>(sprites)}, view, generator, game};
    BuildEnemyTemplates(
        scene, SceneJson::Load(std::filesystem::path(GAME_ASSET_DIR) / "scene" / "enemies.json"), context);

    // Stricter than looking for warnings: a line logged at any level during the build fails the
    // test.
    for (const engine::LogLine& line : log.lines())
        ADD_FAILURE() << "logged: " << line.text;
    // Has to stop the test on a wrong size, because the coin's slot is indexed a few lines down.
    ASSERT_EQ(generator.templateList.size(), 25u);
    EXPECT_EQ(generator.surroundTiles.size(), 4u);
    EXPECT_FALSE(generator.startSpawners.empty());
    ASSERT_TRUE(game.coinObj);
    // Compares addresses: the coin the game manager holds must be the very template in the coin's
    // slot, not a second one built alike.
    EXPECT_EQ(game.coinObj.get(), generator.templateList[static_cast<int>(ObjectName::Coin)].get());

    int rare = 0, beasts = 0, angels = 0, pass = 0;
    for (std::size_t i = 0; i < generator.templateList.size(); ++i) {
        const engine::SceneObject* t = generator.templateList[i].get();
        ASSERT_NE(t, nullptr) << "slot " << i;
        // Names the template in each failure of this pass. It reads the name, so it has to follow
        // the null check.
        SCOPED_TRACE(t->name);
        EXPECT_TRUE(t->isTemplate());
        const auto* sr = t->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sr, nullptr);
        EXPECT_TRUE(sr->sprite.valid());
        const auto* shape = t->GetComponent<engine::CircleCollider>();
        ASSERT_NE(shape, nullptr);
        const Enemy* enemy = t->GetComponent<Enemy>();
        // A template without an Enemy is a pickup: its collider must be a trigger and it needs
        // some tag. The pass then ends, since everything below reads through the enemy pointer.
        if (!enemy) {
            EXPECT_TRUE(shape->isTrigger);
            EXPECT_FALSE(t->tag.empty());
            continue;
        }
        EXPECT_EQ(t->tag, "Enemy");
        // The opposite of a pickup: an enemy's collider is solid.
        EXPECT_FALSE(shape->isTrigger);
        EXPECT_NE(t->GetComponent<engine::Animator>(), nullptr);
        EXPECT_GT(enemy->maxHp, 0);
        EXPECT_GT(enemy->moveSpeed, 0);
        EXPECT_GT(enemy->attack, 0);
        EXPECT_TRUE(enemy->damageAnchor && enemy->sortAnchor);
        // An empty list would let the loop below pass without checking a single row.
        ASSERT_FALSE(enemy->dropItemList.empty());
        for (const LootItem& row : enemy->dropItemList)
            EXPECT_TRUE(row.itemTemplate);
        // Only beasts must have an ultimate item. The emptiness test comes first so that entry 0
        // is never read from an empty list.
        if (enemy->isBeast) {
            EXPECT_TRUE(!enemy->ultimateItemList.empty() && enemy->ultimateItemList[0]);
        }
        // Each flag adds 0 or 1, and an enemy with several flags counts under each of them.
        rare += enemy->isRare;
        beasts += enemy->isBeast;
        angels += enemy->isAngel;
        pass += enemy->isPass;
    }
    // At least one of each kind must exist. Without a beast, for instance, the ultimate item check
    // above would never have run and the test would still pass.
    EXPECT_GT(rare, 0);
    EXPECT_GT(beasts, 0);
    EXPECT_GT(angels, 0);
    EXPECT_GT(pass, 0);
}

}  // namespace
