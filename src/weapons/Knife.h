#pragma once
// The battle priest's thrown knife. Each activation puts it at the hero's throwing hand, pointed
// along the hero's facing, and it flies straight on. It damages the enemies it touches, never the
// same one twice in a row and never one already dead, and passes through one more enemy per
// Penetration item level; after its last permitted hit, or when its life time is over, it returns
// to the projectiles manager's pool.
//
// The enemy a hit kills is removed by the knife in the same contact.

#include "engine/physics/RigidBody.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "weapons/Projectile.h"

class Knife : public engine::Cloneable<Knife, Projectile> {
public:
    float moveSpeed{};  // world units per second; set with the template

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void CollisionCheck(Enemy& enemy);

    engine::Ref<engine::RigidBody> rb;
    engine::Vec2 direction{};     // the hero's facing at activation
    bool isMoveStop = false;      // the hits are used up: no more flight
    int hitCount = 0;             // enemies hit since activation
    engine::Ref<Enemy> hitEnemy;  // the last enemy hit
};
