#pragma once
// The state of a sequence: the tweens it plays and where each starts on its timeline.
// Engine-internal; game code uses Sequence.h.

#include <memory>
#include <vector>

#include "engine/animation/TweenState.h"

namespace engine {

class SequenceState : public TweenState {
public:
    SequenceState() : TweenState(0) { ease = Ease::Linear; }
    ~SequenceState() override;  // the tweens inside end with it

    // Takes a tween in at a time; refused (logged) once the sequence plays, or for a tween that
    // is over, already nested, or contains this sequence.
    void Add(double at, std::shared_ptr<TweenState> tween);
    void Prepend(std::shared_ptr<TweenState> tween);
    void Shift(double seconds);  // everything later, the timeline longer
    void Extend(double seconds) {
        if (CanChange()) duration_ += seconds;
    }
    double lastStart() const { return lastStart_; }

    bool LinksAlive() const override;
    void Release() override;
    void Rewind() override;

protected:
    void Apply(double k, bool play, bool backward) override;
    void StartPass(int pass) override;

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenState> tween;
    };
    bool CanChange() const;
    bool Accepts(const std::shared_ptr<TweenState>& tween) const;
    void PlayChildren(double time);
    void SeekChildren(double time);
    void RewindChildren();

    std::vector<Entry> entries_;
    double lastStart_ = 0;
};

}  // namespace engine
