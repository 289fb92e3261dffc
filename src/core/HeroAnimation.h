#pragma once
// The title's hero picture shrinking from expansionScale to its normal size.

#include "engine/animation/Tween.h"
#include "engine/scene/Behaviour.h"

class HeroAnimation : public engine::Cloneable<HeroAnimation> {
public:
    float expansionScale{};
    float duration{};

    void Animation();
    // Ends the shrink at once, at normal size.
    void CancelAnimation();

private:
    engine::Tween tween;
};
