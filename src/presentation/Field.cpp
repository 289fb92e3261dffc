#include "presentation/Field.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "presentation/MapManager.h"

namespace {

// A shape that belongs to a body stands for the body's object: the hero is on the tile whether
// its capsule or its pick-up circle (the one shape it keeps during the garlic power) overlaps it.
const engine::SceneObject& ContactObject(const engine::Collider& collider) {
    const engine::RigidBody* body = collider.attachedRigidbody();
    return body ? body->sceneObject() : collider.sceneObject();
}

}  // namespace

void Field::Start() {
    defaultPos = sceneObject().position();
}

void Field::ResetPosition() {
    sceneObject().SetPosition(defaultPos);
}

void Field::OnTriggerStay(engine::Collider& other) {
    if (ContactObject(other).tag != "Player") return;
    if (MapManager::Inst) MapManager::Inst->MoveField(sceneObject().position());
}
