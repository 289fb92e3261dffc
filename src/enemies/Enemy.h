#pragma once
// A hostile creature on the field. A walking enemy heads straight for the hero; a pass enemy flies
// along the line to where the hero's pick-up point was when it appeared, and on past it. Enemies
// hurt the hero while touching it, take hits and knock-back from the weapons, leave the game when
// they stay off screen too long, and on death drop one pickup from their table and count the kill.
//
//   enemy.Hit(12, KnockBackRoll{30, 4});   // a knife's hit, with a 30 % chance of a push
//   if (enemy.Hit(attack)) ...;            // the garlic aura's hit killed and removed it
//   enemy.KnockBack(4);                    // pushed 4 units (8 art pixels) away from the hero
//
// An enemy never removes itself when it dies: the weapon that dealt the fatal hit does, through
// Hit. Templates set everything above `isDead`; the rest is run state.

#include <optional>
#include <vector>

#include "enemies/EnemyHit.h"
#include "enemies/LootItem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class Enemy final : public engine::Cloneable<Enemy> {
public:
    // --- Set with the template ---
    // Units per second; a walking enemy adds the run's enemyMoveSpeed at start. For a pass enemy
    // the share of its travel vector flown per second: it reaches its target after 1 / moveSpeed s.
    float moveSpeed{};
    float maxHp{};
    float attack{};                                 // damage of one contact hit on the hero
    float cancelKnockBack{};                        // percent chance to ignore a knock-back
    engine::Ref<engine::SceneObject> damageAnchor;  // damage numbers; facing and push direction
    engine::Ref<engine::SceneObject> sortAnchor;    // its height sets the draw order
    std::vector<LootItem> dropItemList;
    // The first entry replaces a beast's penetration item gem when the hero is the shaman.
    std::vector<engine::Ref<engine::SceneObject>> ultimateItemList;
    bool isPass = false;   // flies along a fixed line
    bool isRare = false;   // never leaves for being off screen; draws from its table at the cap
    bool isBeast = false;  // rare beasts draw even at the cap; ultimate-item swap; calls in coins
    bool isAngel = false;  // calls in all coins when it dies at the level cap

    // --- Run state ---
    bool isDead = false;
    float currentHp{};

    // One hit: hit points, a damage number and the hit sound, then the death step. A hit on an
    // enemy already dead only repeats the death step.
    void TakeDamage(float damage);
    // Pushes the enemy `power` units straight away from the hero, unless it shrugs it off.
    void KnockBack(float power);

    // A weapon's hit: TakeDamage, then the push roll if the weapon pushes at all (rolled and
    // pushed even when the hit killed), then the removal of the enemy if it is dead. True if it
    // is. Weapons leave an enemy already dead alone: a hit on one would count its kill again.
    bool Hit(float damage, std::optional<KnockBackRoll> knockBack = std::nullopt,
             HitRemoval removal = HitRemoval::AtOnce);

    // A weighted draw: r = sum × a random number, the first row whose weight covers what is left
    // of r. Empty for an empty table.
    static engine::Ref<engine::SceneObject> ItemLottery(const std::vector<LootItem>& items);
    // Clones the pickup under the drop field, once per enemy.
    void DropItem(const engine::SceneObject& itemTemplate);

    void PassDirectionCalc();
    void PassEnemy();

    void OnCollisionStay(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    // In the main camera's view: 0 <= x < 1 and 0 <= y < 1 in viewport coordinates.
    bool PositionCheck() const;
    // Removes the enemy when it has been off screen long enough; true if it did.
    bool OffScreenDestroy();
    void SpriteDirection();
    void Move();
    // The unit vector from the damage anchor to the hero's anchor.
    engine::Vec3 DirectionToPlayer() const;
    void Dead();
    bool IsBelowLevelCap() const;

    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::SceneObject> player;
    float nonDropRate{};
    float nonDropChangeCoin{};
    float attackSpeed{};
    float attackTimer{};
    float offScreenTime{};
    float passEnemyLifeTime{};
    engine::Vec3 playerDirection{};  // a pass enemy's travel vector, not normalised
    bool isItemDrop = false;
};
