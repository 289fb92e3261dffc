/*
 * Builds tweens by giving TweenOf a getter and a setter for the anchored position, so each step
 * goes through SetAnchoredPosition and its layout.
 */
#include "engine/ui/AnchorTweens.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween DoAnchorPos(RectTransform& rect, Vec2 to, float duration) {
    return TweenOf(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 p) { r.SetAnchoredPosition(p); });
}

Tween DoAnchorPosX(RectTransform& rect, float to, float duration) {
    return TweenOf(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) {
            // The y is read at each write, not captured at the start, so an X and a Y tween can
            // run on one rectangle together.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        });
}

Tween DoAnchorPosY(RectTransform& rect, float to, float duration) {
    return TweenOf(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) {
            r.SetAnchoredPosition({r.anchoredPosition().x, y});
        });
}

}  // namespace engine
