/*
 * Forwards each call to a TweenState shared by all copies of the handle; with no state the call
 * does nothing. Settings go to the tween itself, while Pause, Play and the activity queries go to
 * Root(), so for a nested tween they concern its outermost sequence.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenState.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {

// A tween that moves nothing: a delayed call, or a call inside a sequence.
class CallTween : public TweenState {
public:
    // With no length the tween ends at its first step after the delay, so the call can ride on
    // onComplete.
    CallTween() : TweenState(0) {}

protected:
    void Apply(double, bool, bool) override {}
};

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        state_->loops = loops;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (state_) state_->relative = relative;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween& Tween::SetLink(SceneObject& object) {
    if (state_) state_->AddLink(LifetimeOf(object));
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (state_) state_->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (state_) state_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (state_) state_->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (state_) state_->Kill(complete);
}

void Tween::Pause() {
    // The runner reads paused on top-level tweens only, so the flag must be on the root. Pausing
    // one nested tween therefore holds its whole sequence.
    if (state_) state_->Root().paused = true;
}

void Tween::Play() {
    if (state_) state_->Root().paused = false;
}

bool Tween::IsActive() const {
    if (!state_) return false;
    TweenState& root = state_->Root();
    // Links are checked too because a tween whose object is gone is killed only when the runner
    // next reaches it; until then ended() is still false.
    return !root.ended() && root.LinksAlive();
}

bool Tween::IsPlaying() const {
    // A tween still waiting for its delay counts as playing.
    return IsActive() && !state_->Root().paused;
}

float Tween::Duration() const {
    return state_ ? static_cast<float>(state_->duration()) : 0.0f;
}

Tween DelayedCall(float seconds, std::function<void()> callback) {
    auto call = std::make_shared<CallTween>();
    // The wait is the delay, not the length: DelayedCall(0.3f, f) has a Duration() of 0, and
    // SetDelay on the result replaces the 0.3.
    call->delay = seconds;
    call->onComplete = std::move(callback);
    return Tween(StartTween(std::move(call)));
}

}  // namespace engine
