#pragma once
// Swings its object sideways and back without end, restarting from wherever it stands each time
// the object is shown (a menu arrow beckoning). The swing runs on while the object is hidden.

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Behaviour.h"

class AllowAnimation : public engine::Cloneable<AllowAnimation> {
public:
    float moveX{};     // sideways travel, world units
    float duration{};  // one travel
    engine::Ease ease{};

    void Animation();

protected:
    void OnEnable() override { Animation(); }

private:
    engine::Tween tween;
};
