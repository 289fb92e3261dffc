#pragma once
// The title logo sliding into place: its anchored y goes from startPosY to targetPosY. What the
// slide would pass over (the purse at the top of the screen) waits, hidden, until the logo is in
// its place.

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

class LogoAnimation : public engine::Cloneable<LogoAnimation> {
public:
    float startPosY{};
    float targetPosY{};
    float duration{};
    engine::Ease ease{};
    engine::Ref<engine::SceneObject> shownOnArrival;  // hidden during the slide

    void Animation();
    // Ends the slide at once, in its final place, showing what waited for it.
    void CancelAnimation();

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(shownOnArrival); }

private:
    engine::Tween tween;
};
