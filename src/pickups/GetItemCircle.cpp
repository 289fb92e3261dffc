/*
 * Looks the touched component up by its base class Pickup, so one handler serves every kind.
 */
#include "pickups/GetItemCircle.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "pickups/Pickup.h"

void GetItemCircle::OnTriggerEnter(engine::Collider& other) {
    if (Pickup* pickup = other.sceneObject().GetComponent<Pickup>()) pickup->StartCollection();
}
