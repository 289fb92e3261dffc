#include "pickups/GetItemCircle.h"

#include "core/Tags.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "pickups/ChickenLeg.h"
#include "pickups/Coin.h"
#include "pickups/Garlic.h"
#include "pickups/Gem.h"
#include "pickups/PowerUpGem.h"

namespace {

template <class Kind>
void StartCollection(engine::SceneObject& object, void (Kind::*start)()) {
    if (Kind* pickup = object.GetComponent<Kind>()) (pickup->*start)();
}

}  // namespace

void GetItemCircle::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.sceneObject();
    const std::string& tag = object.tag;
    if (tag == Tags::kGem) {
        StartCollection(object, &Gem::GetGemAnimation);
    } else if (tag == Tags::kCoin) {
        StartCollection(object, &Coin::GetCoinAnimation);
    } else if (tag == Tags::kPowerUp) {
        StartCollection(object, &PowerUpGem::GetPowerUpGemAnimation);
    } else if (tag == Tags::kGarlic) {
        StartCollection(object, &Garlic::GetGarlicAnimation);
    } else if (tag == Tags::kChickenLeg) {
        StartCollection(object, &ChickenLeg::GetChickenLegAnimation);
    }
}
