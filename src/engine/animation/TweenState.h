#pragma once
// The shared state behind a Tween handle: settings, callbacks and the clock of one tween or
// sequence. Engine-internal; game code uses Tween.h.
//
// A tween's time runs from 0: first its delay, then its passes of `duration` each. MoveTo places
// it at a time and fires the callbacks of what it passed; SeekTo places it without callbacks (a
// sequence going back); Rewind puts it before its first pass, start values shown.

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"

namespace engine {

class TweenState {
public:
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    float delay = 0;
    bool unscaled = false;
    bool paused = false;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    TweenState* parent = nullptr;  // the sequence that plays it

    double duration() const { return duration_; }
    bool begun() const { return begun_; }
    bool ended() const { return ended_; }
    bool done() const { return done_; }
    double position() const { return position_; }
    TweenState& Root();

    void AddLink(std::weak_ptr<SceneObject> lifetime) { links_.push_back(std::move(lifetime)); }
    // False once a linked object (of this tween or any inside it) has been removed.
    virtual bool LinksAlive() const;

    // Top-level play: advances by dt and ends the tween after its last pass.
    void Advance(double dt);
    void Kill(bool complete);
    // Drops the callbacks and value accessors once the tween is over.
    virtual void Release();

    // Played by a sequence: delay plus all passes (an endless tween counts one pass).
    double TotalDuration() const;
    void MoveTo(double time);
    void SeekTo(double time);
    virtual void Rewind();

protected:
    explicit TweenState(double duration) : duration_(duration) {}

    // Reads start values, when the tween first reaches the end of its delay.
    virtual void Begin() {}
    // Shows eased progress k of the current pass; play means callbacks of nested tweens may fire.
    virtual void Apply(double k, bool play, bool backward) = 0;
    // A new pass begins.
    virtual void StartPass(int /*pass*/) {}

    // Back before the first pass, without showing anything.
    void ResetClock();
    bool Stopped() { return Root().ended_; }

    double duration_;

private:
    int Passes() const;  // -1: endless
    int PassesReached(double time) const;
    void ApplyAt(int pass, double fraction, bool play);
    void BeginOnce();

    std::vector<std::weak_ptr<SceneObject>> links_;
    double position_ = 0;
    int passesDone_ = 0;
    bool begun_ = false;
    bool done_ = false;
    bool ended_ = false;
};

// Hands a new tween to the active scene's runner; without a scene it is logged and dropped (the
// handle made from the result is empty).
std::shared_ptr<TweenState> StartTween(std::shared_ptr<TweenState> tween);

// Two times closer than this count as the same (frame times add up with rounding).
inline constexpr double kTweenTimeEpsilon = 1e-6;

}  // namespace engine
