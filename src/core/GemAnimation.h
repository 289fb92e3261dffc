#pragma once
// The title's gem bobbing up and down without end, from its anchor point.

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Behaviour.h"

class GemAnimation : public engine::Cloneable<GemAnimation> {
public:
    float endValue{};  // height of the bob, world units
    float duration{};  // one way up or down
    engine::Ease ease{};

    // Restarts the bob from the anchor point; a bob already running stops where it is.
    void Animation();

private:
    engine::Tween tween;
};
