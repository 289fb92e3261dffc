/*
 * Keeps a tween's clock and turns a time into a pass, a fraction of that pass and an eased
 * progress, which subclasses show through Apply. Advance and a completing Kill of a finite tween
 * go forward through MoveTo, which fires callbacks; a time before the current position goes to
 * SeekTo, which fires none. Callbacks may kill the tween, so MoveTo keeps checking Stopped, the
 * ended_ flag of the outermost parent.
 */
#include "engine/animation/TweenState.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/animation/TweenRunner.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

std::shared_ptr<TweenState> StartTween(std::shared_ptr<TweenState> tween) {
    Scene* scene = Scene::Active();
    if (!scene) {
        Log::Warning("a tween was made with no scene to play it");
        return nullptr;
    }
    scene->System<TweenRunner>().Add(tween);
    return tween;
}

TweenState& TweenState::Root() {
    TweenState* s = this;
    while (s->parent)
        s = s->parent;
    return *s;
}

bool TweenState::LinksAlive() const {
    return std::none_of(links_.begin(), links_.end(), [](const auto& l) { return l.expired(); });
}

// A zero duration makes even an endless tween one pass, which keeps the divisions by duration_
// from meeting a zero. An endless tween inside a sequence counts as one pass, and loops = 0 plays
// once.
int TweenState::Passes() const {
    if (duration_ <= 0) return 1;
    if (loops < 0) return parent ? 1 : -1;
    return std::max(loops, 1);
}

double TweenState::TotalDuration() const {
    return delay + duration_ * std::max(Passes(), 1);
}

int TweenState::PassesReached(double time) const {
    if (duration_ <= 0) return 1;
    // The epsilon lets a pass end despite rounding: with no delay and passes of 0.5, time
    // 0.9999995 gives 2, not 1. The cap keeps an endless tween's count within int.
    double reached = std::floor((std::max(0.0, time - delay) + kTweenTimeEpsilon) / duration_);
    int passes = Passes();
    return static_cast<int>(std::min(reached, passes < 0 ? double(INT_MAX - 1) : double(passes)));
}

void TweenState::ApplyAt(int pass, double fraction, bool play) {
    bool backward = loopType == LoopType::Yoyo && pass % 2 == 1;
    // A pass reached early through the epsilon gives a slightly negative fraction, which the clamp
    // turns to 0.
    double f = std::clamp(fraction, 0.0, 1.0);
    if (backward) f = 1 - f;
    // Linear keeps full precision, so a sequence's timeline lands exactly on its tweens' starts.
    Apply(ease == Ease::Linear ? f : Evaluate(ease, static_cast<float>(f)), play, backward);
}

void TweenState::BeginOnce() {
    if (begun_) return;
    // begun_ survives ResetClock, so a rewound tween keeps the start values it first read.
    begun_ = true;
    Begin();
}

void TweenState::MoveTo(double time) {
    if (time < position_) {
        SeekTo(time);
        return;
    }
    position_ = time;
    if (time + kTweenTimeEpsilon < delay) return;
    BeginOnce();

    const int passes = Passes();
    const int reached = PassesReached(time);
    const int ended = reached - passesDone_;
    // A long step finishes each pass it crosses: three passes of 1 second moved from 0 to 2.5 show
    // the ends of passes 0 and 1, then pass 2 at half, and call onStepComplete twice.
    for (int p = passesDone_; p < reached; ++p) {
        ApplyAt(p, 1.0, true);
        if (Stopped()) return;
        if (p + 1 != passes) StartPass(p + 1);
    }
    passesDone_ = reached;
    done_ = reached == passes;
    if (!done_) {
        ApplyAt(reached, (time - delay - reached * duration_) / duration_, true);
        if (Stopped()) return;
    }

    if (onUpdate) onUpdate();
    for (int i = 0; i < ended && !Stopped(); ++i) {
        if (onStepComplete) onStepComplete();
    }
    if (!done_ || Stopped()) return;
    if (!parent) ended_ = true;
    if (onComplete) onComplete();
}

void TweenState::SeekTo(double time) {
    position_ = time;
    if (time + kTweenTimeEpsilon < delay) {
        if (begun_) ApplyAt(0, 0.0, false);
        passesDone_ = 0;
        done_ = false;
        return;
    }
    BeginOnce();
    const int passes = Passes();
    passesDone_ = PassesReached(time);
    done_ = passesDone_ == passes;
    if (done_) {
        ApplyAt(passes - 1, 1.0, false);
    } else {
        ApplyAt(passesDone_, (time - delay - passesDone_ * duration_) / duration_, false);
    }
}

void TweenState::ResetClock() {
    position_ = 0;
    passesDone_ = 0;
    done_ = false;
}

void TweenState::Rewind() {
    ResetClock();
    if (begun_) ApplyAt(0, 0.0, false);
}

void TweenState::Advance(double dt) {
    MoveTo(position_ + dt);
}

void TweenState::Kill(bool complete) {
    TweenState& root = Root();
    if (&root != this) {
        root.Kill(complete);
        return;
    }
    if (ended_) return;
    if (complete && Passes() >= 0) {
        // The max keeps the target time from lying before the current one, which would send MoveTo
        // to SeekTo and skip the callbacks.
        MoveTo(std::max(position_, TotalDuration()));
    } else if (complete) {
        // An endless tween completes the pass it is in.
        BeginOnce();
        ApplyAt(passesDone_, 1.0, true);
        if (onUpdate && !ended_) onUpdate();
        if (!ended_) {
            ended_ = true;
            if (onComplete) onComplete();
        }
    }
    ended_ = true;
}

void TweenState::Release() {
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
}

}  // namespace engine
