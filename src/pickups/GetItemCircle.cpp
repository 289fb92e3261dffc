/*
 * Picks the pickup type from the touched object's tag and starts that component's collection;
 * objects with other tags fall through untouched.
 */
#include "pickups/GetItemCircle.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "pickups/ChickenLeg.h"
#include "pickups/Coin.h"
#include "pickups/Garlic.h"
#include "pickups/Gem.h"
#include "pickups/PowerUpGem.h"

namespace {

// Kind is deduced from the method pointer, so each tag branch names its type only once.
template <class Kind>
void StartCollection(engine::SceneObject& object, void (Kind::*start)()) {
    // A tagged object lacking the component is skipped.
    if (Kind* pickup = object.GetComponent<Kind>()) (pickup->*start)();
}

}  // namespace

void GetItemCircle::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.sceneObject();
    const std::string& tag = object.tag;
    if (tag == "Gem") {
        StartCollection(object, &Gem::GetGemAnimation);
    } else if (tag == "Coin") {
        StartCollection(object, &Coin::GetCoinAnimation);
    } else if (tag == "PowerUp") {
        StartCollection(object, &PowerUpGem::GetPowerUpGemAnimation);
    } else if (tag == "Garlic") {
        StartCollection(object, &Garlic::GetGarlicAnimation);
    } else if (tag == "ChickenLeg") {
        StartCollection(object, &ChickenLeg::GetChickenLegAnimation);
    }
}
