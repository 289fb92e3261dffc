#pragma once
// What an air-drop crate holds: when the hero walks into it, it breaks open, scatters its
// supplies round itself as pickups on the field, and is gone until a new crate is dropped in the
// same place refillTime seconds later; it is silent meanwhile.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class SupplyCrate : public engine::Cloneable<SupplyCrate> {
public:
    // --- Set with the template ---
    std::vector<engine::Ref<engine::SceneObject>> supplies;  // pickup templates, one of each per opening
    float spread{};                                          // how far round the crate they land
    float refillTime{};                                      // seconds until the next crate

    bool isOpen = false;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Show(bool shown);
    engine::Routine Refill();
};
