#pragma once
// Tweens of a UI rectangle's anchored position, the UI's own form of the move shortcuts in
// TweenShortcuts.h:
//
//   engine::DoAnchorPosY(logoRect, targetPosY, duration).SetEase(ease).SetLink(logo);
//
// The X and Y forms move one coordinate and leave the other to whoever else moves it. Each tween
// ends silently when the rectangle's object is removed.

#include "engine/animation/Tween.h"
#include "engine/scene/Math.h"

namespace engine {

class RectTransform;

Tween DoAnchorPos(RectTransform& rect, Vec2 to, float duration);
Tween DoAnchorPosX(RectTransform& rect, float to, float duration);
Tween DoAnchorPosY(RectTransform& rect, float to, float duration);

}  // namespace engine
