#pragma once
// A sequence: tweens, pauses and calls laid out on one timeline, itself a tween.
//
//   engine::Sequence bob = engine::MakeSequence();
//   bob.AppendInterval(interval)
//       .Append(engine::DoMoveY(crate, upDown, duration).SetRelative().SetEase(easeUp))
//       .AppendInterval(interval)
//       .Append(engine::DoMoveY(crate, -upDown, duration).SetRelative().SetEase(easeDown));
//   bob.SetLoops(-1).SetLink(crate);        // every pass starts with the pause
//
// Append puts a tween after everything so far, Join starts it with the last appended one, Insert
// at a time. A tween handed to a sequence leaves the scene's own list: the sequence plays it, and
// the sequence's handle controls it. Tweens inside read their start values when the sequence
// reaches them, once: a looping sequence replays the same values. A nested endless tween counts
// as one pass. The sequence's own ease (Linear by default) bends its whole timeline.

#include "engine/animation/Tween.h"

namespace engine {

class SequenceState;

class Sequence : public Tween {
public:
    Sequence() = default;  // empty handle; MakeSequence makes a live one

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& Prepend(Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    explicit Sequence(std::shared_ptr<SequenceState> state);  // engine-internal

private:
    SequenceState* sequence() const;
};

Sequence MakeSequence();

}  // namespace engine
