#pragma once
// The gain popup's motion: it starts at a set height, fades to its target opacity and rises, and
// removes itself when the rise is over. Runs once, when the popup first becomes active.

#include "engine/animation/Ease.h"
#include "engine/scene/Behaviour.h"

class PowerUpTextAnimation : public engine::Cloneable<PowerUpTextAnimation> {
public:
    // --- Set with the template ---
    float setStartY{};  // anchored height at which the popup starts
    float fadeTarget{};
    float fadeDuration{};
    engine::Ease fadeEase{};
    float upDistance{};
    float upDuration{};
    engine::Ease upEase{};

protected:
    void Start() override;
};
