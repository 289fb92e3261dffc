/*
 * Builds ready-made tweens for a scene object's position, local position and scale. Each function
 * gives TweenOf a getter for the start value and a setter for the steps; the lambdas capture
 * nothing and receive the object from TweenOf, so no reference to it is kept here. The X and Y
 * forms rebuild the whole vector through WithX and WithY.
 */
#include "engine/animation/TweenShortcuts.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

Vec3 WithX(Vec3 v, float x) {
    v.x = x;
    return v;
}
Vec3 WithY(Vec3 v, float y) {
    v.y = y;
    return v;
}

}  // namespace

Tween DoMove(SceneObject& object, Vec3 to, float duration) {
    return TweenOf(
        object, to, duration, [](SceneObject& o) { return o.position(); },
        [](SceneObject& o, Vec3 p) { o.SetPosition(p); });
}

Tween DoMoveX(SceneObject& object, float to, float duration) {
    // The setter reads the position afresh at each step and replaces only x, so a DoMoveY running
    // on the same object keeps its own progress.
    return TweenOf(
        object, to, duration, [](SceneObject& o) { return o.position().x; },
        [](SceneObject& o, float x) { o.SetPosition(WithX(o.position(), x)); });
}

Tween DoMoveY(SceneObject& object, float to, float duration) {
    return TweenOf(
        object, to, duration, [](SceneObject& o) { return o.position().y; },
        [](SceneObject& o, float y) { o.SetPosition(WithY(o.position(), y)); });
}

Tween DoLocalMove(SceneObject& object, Vec3 to, float duration) {
    return TweenOf(
        object, to, duration, [](SceneObject& o) { return o.localPosition(); },
        [](SceneObject& o, Vec3 p) { o.SetLocalPosition(p); });
}

Tween DoLocalMoveX(SceneObject& object, float to, float duration) {
    return TweenOf(
        object, to, duration, [](SceneObject& o) { return o.localPosition().x; },
        [](SceneObject& o, float x) { o.SetLocalPosition(WithX(o.localPosition(), x)); });
}

Tween DoLocalMoveY(SceneObject& object, float to, float duration) {
    return TweenOf(
        object, to, duration, [](SceneObject& o) { return o.localPosition().y; },
        [](SceneObject& o, float y) { o.SetLocalPosition(WithY(o.localPosition(), y)); });
}

Tween DoScale(SceneObject& object, Vec3 to, float duration) {
    return TweenOf(
        object, to, duration, [](SceneObject& o) { return o.localScale(); },
        [](SceneObject& o, Vec3 s) { o.SetLocalScale(s); });
}

Tween DoScale(SceneObject& object, float to, float duration) {
    // A scale of (1, 2, 1) with to = 3 stands at (2, 2.5, 2) halfway through a linear tween, as
    // each axis starts from its own value.
    return DoScale(object, Vec3{to, to, to}, duration);
}

}  // namespace engine
