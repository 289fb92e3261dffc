#pragma once
// Tweens of scene objects and components, as behaviours write them:
//
//   engine::DoLocalMoveY(digit, up, upTime).SetRelative().SetEase(engine::Ease::OutQuad);
//   engine::DoScale(button, 1.0f, 1.0f).SetEase(engine::Ease::InBack).OnComplete(...);
//   engine::DoFade(spriteRenderer, 0.0f, 0.1f).SetLoops(4, engine::LoopType::Yoyo);
//   engine::DoColor(image, engine::Color{1, 0, 0, 1}, 0.5f);
//
// DoFade and DoColor take any component with a `Color color` field (sprite renderers, UI
// graphics). The X and Y forms move one coordinate and leave the others to whoever else moves
// them. Each tween ends silently when its target's object is removed. The UI's anchored moves are
// in ui/AnchorTweens.h.

#include <type_traits>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Tween DoMove(SceneObject& object, Vec3 to, float duration);
Tween DoMoveX(SceneObject& object, float to, float duration);
Tween DoMoveY(SceneObject& object, float to, float duration);
Tween DoLocalMove(SceneObject& object, Vec3 to, float duration);
Tween DoLocalMoveX(SceneObject& object, float to, float duration);
Tween DoLocalMoveY(SceneObject& object, float to, float duration);
Tween DoScale(SceneObject& object, Vec3 to, float duration);
Tween DoScale(SceneObject& object, float to, float duration);  // all three axes

// A tween of one property of an object or component, read and written through a weak handle, so
// that a removed target is never touched and ends the tween. The shortcuts are made with it:
//
//   engine::TweenOf(slider, 1.0f, 0.5f, [](Slider& s) { return s.value; },
//                   [](Slider& s, float v) { s.SetValue(v); });
template <class Target, class T, class Get, class Put>
Tween TweenOf(Target& target, T to, float duration, Get get, Put put) {
    Ref<Target> ref = &target;
    Tween tween = To([ref, get] { return ref ? get(*ref) : T{}; },
                     [ref, put](T value) {
                         if (Target* t = ref.get()) put(*t, value);
                     },
                     to, duration);
    if constexpr (std::is_base_of_v<SceneObject, Target>) {
        tween.SetLink(target);
    } else {
        tween.SetLink(target.sceneObject());
    }
    return tween;
}

template <class C>
Tween DoColor(C& component, Color to, float duration) {
    return TweenOf(
        component, to, duration, [](C& c) { return c.color; }, [](C& c, Color v) { c.color = v; });
}

// Tweens the alpha alone.
template <class C>
Tween DoFade(C& component, float alpha, float duration) {
    return TweenOf(
        component, alpha, duration, [](C& c) { return c.color.a; }, [](C& c, float a) { c.color.a = a; });
}

}  // namespace engine
