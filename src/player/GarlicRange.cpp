#include "player/GarlicRange.h"

#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "player/HeroHooks.h"

void GarlicRange::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.sceneObject();
    if (object.tag != "Enemy") return;
    Enemy* enemy = object.GetComponent<Enemy>();
    if (!enemy || enemy->isDead) return;
    enemy->TakeDamage(attack);
    if (!enemy->isDead) return;
    if (HeroHooks::garlicTutorialDone) HeroHooks::garlicTutorialDone();
    engine::Destroy(object);
}
