/*
 * Damages a living enemy as it enters the aura. A true answer from Hit counts as its defeat and
 * reports the tutorial done.
 */
#include "player/GarlicRange.h"

#include "core/Tags.h"
#include "enemies/Enemy.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "player/HeroHooks.h"

void GarlicRange::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.sceneObject();
    if (object.tag != Tags::kEnemy) return;
    Enemy* enemy = object.GetComponent<Enemy>();
    if (!enemy || enemy->isDead) return;
    if (enemy->Hit(attack)) CallHook(HeroHooks::garlicTutorialDone);
}
