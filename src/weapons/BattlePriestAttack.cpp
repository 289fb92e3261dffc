#include "weapons/BattlePriestAttack.h"

#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kLifeTime = 0.1f;

}  // namespace

engine::Routine BattlePriestAttack::DestroyThisSceneObject() {
    // The routine belongs to another object: hold the attack by a handle, not by `this`.
    const engine::Ref<engine::SceneObject> self = &sceneObject();
    co_await engine::Wait(kLifeTime);
    engine::Destroy(self.get());
}

void BattlePriestAttack::OnTriggerEnter(engine::Collider& other) {
    Enemy* enemy = other.sceneObject().GetComponent<Enemy>();
    if (!enemy || enemy->isDead) return;
    enemy->Hit(attackPower);
}
