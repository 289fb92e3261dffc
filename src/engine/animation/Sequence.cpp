/*
 * Lays out a timeline by turning each call into a start time or a shift in the shared
 * SequenceState, which keeps the tweens and plays them. An empty handle ignores the call but still
 * returns itself, so chains hold.
 */
#include "engine/animation/Sequence.h"

#include "engine/animation/SequenceState.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceState> state) : Tween(std::move(state)) {}

SequenceState* Sequence::sequence() const {
    // The cast is unchecked: it relies on state_ being null or made as a SequenceState.
    return static_cast<SequenceState*>(state_.get());
}

Sequence& Sequence::Append(Tween tween) {
    if (SequenceState* s = sequence()) s->Add(s->duration(), tween.state_);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // lastStart is the start of the tween added last, by Insert or a callback too. After appending
    // plain tweens of 2 s and 1 s it is 2, so a joined 3 s tween runs from 2 to 5 and the next
    // Append starts at 5.
    if (SequenceState* s = sequence()) s->Add(s->lastStart(), tween.state_);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (SequenceState* s = sequence()) s->Add(atSeconds, tween.state_);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    if (SequenceState* s = sequence()) s->Prepend(tween.state_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceState* s = sequence()) s->Extend(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceState* s = sequence()) s->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // The callback is the completion of a tween with no length, so the next Append starts at the
    // same time.
    if (SequenceState* s = sequence()) s->Add(s->duration(), DelayedCall(0, std::move(callback)).state_);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (SequenceState* s = sequence()) s->Add(atSeconds, DelayedCall(0, std::move(callback)).state_);
    return *this;
}

Sequence MakeSequence() {
    auto state = std::make_shared<SequenceState>();
    if (!StartTween(state)) return Sequence();
    return Sequence(std::move(state));
}

}  // namespace engine
