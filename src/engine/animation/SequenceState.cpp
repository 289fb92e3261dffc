#include "engine/animation/SequenceState.h"

#include <algorithm>

#include "engine/scene/Log.h"

namespace engine {

SequenceState::~SequenceState() {
    for (Entry& e : entries_) {
        e.tween->parent = nullptr;
        e.tween->Kill(false);
    }
}

bool SequenceState::CanChange() const {
    if (!begun() && !ended()) return true;
    Log::Warning("a sequence cannot change once it plays");
    return false;
}

bool SequenceState::Accepts(const std::shared_ptr<TweenState>& tween) const {
    if (!tween || !CanChange()) return false;
    bool loop = false;
    for (const TweenState* s = this; s; s = s->parent)
        loop = loop || s == tween.get();
    if (loop || tween->parent || tween->ended() || tween->begun()) {
        Log::Warning("a tween that plays, is over or is in a sequence cannot join a sequence");
        return false;
    }
    return true;
}

void SequenceState::Add(double at, std::shared_ptr<TweenState> tween) {
    if (!Accepts(tween)) return;
    tween->parent = this;
    lastStart_ = at;
    duration_ = std::max(duration_, at + tween->TotalDuration());
    entries_.push_back({at, std::move(tween)});
}

void SequenceState::Prepend(std::shared_ptr<TweenState> tween) {
    if (!Accepts(tween)) return;
    Shift(tween->TotalDuration());
    Add(0, std::move(tween));
}

void SequenceState::Shift(double seconds) {
    if (!CanChange()) return;
    for (Entry& e : entries_)
        e.start += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
}

bool SequenceState::LinksAlive() const {
    return TweenState::LinksAlive() && std::all_of(entries_.begin(), entries_.end(),
                                                   [](const Entry& e) { return e.tween->LinksAlive(); });
}

void SequenceState::Release() {
    for (Entry& e : entries_)
        e.tween->Release();
    TweenState::Release();
}

void SequenceState::Apply(double k, bool play, bool backward) {
    double time = k * duration_;
    if (play && !backward) {
        PlayChildren(time);
    } else {
        SeekChildren(time);
    }
}

// Forward play: every tween the time has reached and that has not finished moves on, callbacks and
// all, in the order they were added.
void SequenceState::PlayChildren(double time) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.start > time + kTweenTimeEpsilon || e.tween->done()) continue;
        e.tween->MoveTo(std::clamp(time - e.start, 0.0, e.tween->TotalDuration()));
        if (Stopped()) return;
    }
}

// Silent placement: tweens past the time go back first (latest first, so the one the time is in
// shows last), then tweens short of it go forward.
void SequenceState::SeekChildren(double time) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        double local = time - it->start;
        if (it->tween->begun() && local < it->tween->position()) it->tween->SeekTo(std::max(local, 0.0));
    }
    for (const Entry& e : entries_) {
        double local = std::min(time - e.start, e.tween->TotalDuration());
        if (local > e.tween->position()) e.tween->SeekTo(local);
    }
}

void SequenceState::RewindChildren() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        it->tween->Rewind();
}

void SequenceState::Rewind() {
    ResetClock();
    RewindChildren();
}

void SequenceState::StartPass(int pass) {
    // A restart, or a yoyo setting out forward again: the tweens inside play anew from their starts.
    if (loopType == LoopType::Restart || pass % 2 == 0) RewindChildren();
}

}  // namespace engine
