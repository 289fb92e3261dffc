#pragma once
// Tweens: values that move over time, ticked by the scene after routines (see Scene::Frame).
//
//   tween = engine::DoMoveY(gem, 0.5f, 1.2f)          // shortcuts: TweenShortcuts.h
//               .SetRelative()                        // +0.5 from where the gem is when it starts
//               .SetEase(engine::Ease::InOutSine)
//               .SetLoops(-1, engine::LoopType::Yoyo) // endless, back and forth
//               .SetLink(gem);                        // ends when the gem is removed
//   tween.Kill();        // stops where it is, no completion
//   tween.Kill(true);    // jumps to the end and runs OnComplete (same as Complete())
//
//   engine::To([this] { return shown; }, [this](int v) { shown = v; label->text = ...; },
//              coins, 2.0f);                          // value tweens of float, int, Vec2, Vec3, Color
//   engine::DelayedCall(0.3f, [this] { Fade(); }).SetUpdate(true);   // a call in unscaled time
//
// A Tween is a handle: copies name the same tween, an empty or ended one ignores every call. A
// behaviour that is cloned hands its clone empty handles.
// Tweens run in scaled time (time scale 0 stops them) unless SetUpdate(true). A tween starts
// (reads its start value, after its delay) at the first tween step of the scene that reaches it;
// a tween made in Update therefore moves in the same frame.
//
// Defaults: ease kDefaultEase (OutQuad); one loop; int tweens round to the nearest integer (halves
// away from zero). SetLoops(n) counts passes: a yoyo of 4 goes out, back, out, back. A tween with
// no length ends at its first step, whatever its loops.
//
// Callbacks run inside the tween step and may start or kill tweens (new ones start on the next
// step). Order within a step: the value is set, OnUpdate, then OnStepComplete for each pass ended,
// then OnComplete. A tween whose linked object (SetLink) or shortcut target is removed ends
// silently: no completion, values left as they were.

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class SceneObject;
class TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;                                                               // empty handle
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}  // engine-internal
    // A copy names the same tween, except one made while a scene object is cloned: a clone's
    // handles start empty, so that it cannot kill its original's tweens.
    Tween(const Tween& other) : state_(CloningScope::active() ? nullptr : other.state_) {}
    Tween(Tween&&) noexcept = default;
    Tween& operator=(const Tween&) = default;
    Tween& operator=(Tween&&) noexcept = default;
    ~Tween() = default;

    // Setters are meant for before the first step; each returns this handle.
    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    Tween& SetRelative(bool relative = true);  // end value = start value + the given end value
    Tween& SetDelay(float seconds);
    Tween& SetLink(SceneObject& object);  // ends silently when the object is removed
    Tween& SetUpdate(bool unscaledTime);

    Tween& OnUpdate(std::function<void()> callback);        // after each step that moved it
    Tween& OnStepComplete(std::function<void()> callback);  // at the end of every pass
    Tween& OnComplete(std::function<void()> callback);      // once, at the end of the last pass

    // Ends the tween. With complete, it first jumps to its end (an endless one: the end of the
    // pass it is in) and runs OnComplete. A tween inside a sequence acts on its outermost sequence.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    // Not yet ended (running, paused or waiting for its delay).
    bool IsActive() const;
    bool IsPlaying() const;
    // One pass, without the delay.
    float Duration() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> state_;
};

// The kinds a value tween moves (defined for exactly these).
template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);

// A value tween from getter() (read when it starts) to endValue. The end value's type picks the
// kind, so write 1.0f for a float tween and 1 for an int one. Getter and setter are called until the
// tween ends: capture what outlives it (a behaviour's fields) and SetLink the behaviour's object.
template <class Get, class Set, class T>
Tween To(Get&& getter, Set&& setter, T endValue, float duration) {
    return MakeValueTween<T>(std::function<T()>(std::forward<Get>(getter)),
                             std::function<void(T)>(std::forward<Set>(setter)), endValue, duration);
}

// Runs callback after seconds (scaled time unless SetUpdate(true)), as a tween of no length.
Tween DelayedCall(float seconds, std::function<void()> callback);

}  // namespace engine
