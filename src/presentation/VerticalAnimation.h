#pragma once
// Bobs its object up and down without end, restarting from wherever it stands each time the
// object is shown. The bob runs on while the object is hidden.

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Behaviour.h"

class VerticalAnimation : public engine::Cloneable<VerticalAnimation> {
public:
    float moveY{};     // upward travel (negative: downward), world units
    float duration{};  // one travel
    engine::Ease ease{};

    void Animation();

protected:
    void OnEnable() override { Animation(); }

private:
    engine::Tween tween;
};
