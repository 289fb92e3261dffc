#pragma once
// The battle priest's area attack: a burst on the hero that lives a tenth of a second and hits
// every live enemy that touches it once, for a fixed damage; an enemy it kills is removed at once.
//
//   engine::SceneObject& made = engine::Instantiate(areaTemplate, at, 0);
//   manager.StartRoutine(made.GetComponent<BattlePriestAttack>()->DestroyThisSceneObject());

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

class BattlePriestAttack : public engine::Cloneable<BattlePriestAttack> {
public:
    float attackPower{};  // damage per enemy touched; set with the template

    // Waits 0.1 seconds, then removes the attack. Run by whoever created it.
    engine::Routine DestroyThisSceneObject();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
