#pragma once
// The title logo sliding into place: its anchored y goes from startPosY to targetPosY.

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Behaviour.h"

class LogoAnimation : public engine::Cloneable<LogoAnimation> {
public:
    float startPosY{};
    float targetPosY{};
    float duration{};
    engine::Ease ease{};

    void Animation();
    // Ends the slide at once, in its final place.
    void CancelAnimation();

private:
    engine::Tween tween;
};
