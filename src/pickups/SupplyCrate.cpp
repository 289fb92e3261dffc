/*
 * Runs the crate's cycle on one lasting object: the hero's touch sets isOpen, spawns the supplies
 * and hides the crate, then Refill waits, shows it again and clears the flag.
 */
#include "pickups/SupplyCrate.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/Tags.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/AirDrop.h"
#include "presentation/SoundManager.h"

void SupplyCrate::OnTriggerEnter(engine::Collider& other) {
    if (isOpen || other.sceneObject().tag != Tags::kPlayer) return;
    isOpen = true;
    SoundManager::Inst->PlayImportantSE(SEClip::PowerUp);
    const engine::Vec3 at = sceneObject().position();
    // Spaces the supplies evenly round a full turn: four stand 90 degrees apart. The minimum of 1
    // avoids a division by zero for an empty list.
    const float step = 6.2831853f / static_cast<float>(std::max<std::size_t>(supplies.size(), 1));
    for (std::size_t i = 0; i < supplies.size(); ++i) {
        const engine::SceneObject* supply = supplies[i].get();
        if (!supply) continue;
        const float angle = step * static_cast<float>(i);
        engine::Instantiate(*supply,
                            {at.x + engine::Cos(angle) * spread, at.y + engine::Sin(angle) * spread, 0}, 0,
                            GameManager::Inst->dropItemField.get());
    }
    Show(false);
    StartRoutine(Refill());
}

// Switches components and not the object itself, which stays active while Refill waits.
void SupplyCrate::Show(bool shown) {
    engine::SceneObject& self = sceneObject();
    if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(shown);
    if (auto* trigger = self.GetComponent<engine::CircleCollider>()) trigger->SetEnabled(shown);
    if (auto* call = self.GetComponent<AirDrop>()) call->SetEnabled(shown);  // a gone crate is silent
}

engine::Routine SupplyCrate::Refill() {
    co_await engine::Wait(refillTime);
    Show(true);
    isOpen = false;
}
