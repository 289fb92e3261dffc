#pragma once
// The title's gem bobbing up and down without end, from its anchor point.

#include "platform/Behaviour.h"
#include "platform/Ease.h"
#include "platform/Tween.h"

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
