#pragma once
// The hero's hit points, shown as a horizontal gauge: a filled UI image whose fill is the share of
// hit points left. Every run starts it full from the run parameter `life`.
//
//   hp.Init();             // full again: maxHP = currentHP = life
//   hp.ReduceHP(12);       // may go below 0; the gauge then shows empty
//   hp.IncreaseHP(30);     // healing, never past maxHP

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiImage.h"

class HP : public engine::Cloneable<HP> {
public:
    engine::Ref<engine::UiImage> gauge;  // drawn filled to currentHP / maxHP
    float currentHP{};                   // hit points left

    void Init();
    void ReduceHP(float damage);
    void IncreaseHP(float value);

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(gauge); }

private:
    void UpdateHPBarView();

    float maxHP{};  // the most hit points, set by Init
};
