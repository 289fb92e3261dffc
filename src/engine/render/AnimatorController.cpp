/*
 * Collects a state machine by name and turns it into one addressed by index. The Builder methods
 * store parameters, states and transitions as given, so a transition may name a state that is
 * added later. Build copies the parameters and states into a new controller, picks the default
 * state, then passes each pending transition through Resolve, which swaps names for indices or
 * rejects it. Mistakes are logged and skipped, so Build returns a controller even from faulty
 * input.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Log.h"

namespace engine {

namespace {

// Linear search that returns the first match. Parameters and states both have a `name`, so one
// template serves the Builder's duplicate checks and the controller's lookups.
template <class T>
int IndexNamed(const std::vector<T>& items, const std::string& name) {
    auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The parameter type a condition mode needs; Resolve compares it with the declared type. Triggered
// leaves the switch and reaches the final return, as would a mode added without its own case.
ParameterType TypeTestedBy(ConditionMode mode) {
    switch (mode) {
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return ParameterType::Float;
        case ConditionMode::True:
        case ConditionMode::False:
            return ParameterType::Bool;
        case ConditionMode::Triggered:
            break;
    }
    return ParameterType::Trigger;
}

}  // namespace

int AnimatorController::FindParameter(const std::string& name) const {
    return IndexNamed(parameters_, name);
}

int AnimatorController::FindState(const std::string& name) const {
    return IndexNamed(states_, name);
}

// --- Builder ---

using Builder = AnimatorController::Builder;

// Float, Bool and Trigger all end here, so a name is unique across the three kinds: Float("Speed")
// followed by Bool("Speed") keeps the float.
Builder& Builder::Parameter(AnimatorParameter parameter) {
    if (IndexNamed(parameters_, parameter.name) >= 0) {
        Log::Warning("animator controller: parameter '" + parameter.name + "' defined twice, first kept");
    } else {
        parameters_.push_back(std::move(parameter));
    }
    return *this;
}

Builder& Builder::Float(std::string name, float defaultValue) {
    return Parameter({std::move(name), ParameterType::Float, defaultValue, false});
}

Builder& Builder::Bool(std::string name, bool defaultValue) {
    return Parameter({std::move(name), ParameterType::Bool, 0, defaultValue});
}

Builder& Builder::Trigger(std::string name) {
    return Parameter({std::move(name), ParameterType::Trigger, 0, false});
}

Builder& Builder::State(std::string name, AnimationFrames frames) {
    if (IndexNamed(states_, name) >= 0) {
        Log::Warning("animator controller: state '" + name + "' defined twice, first kept");
        return *this;
    }
    // Brings the range to what AnimationFrames promises: first -2 with count 0 becomes first 0
    // with count 1. The upper end is not compared with the sheet's frame count, and fps stays as
    // given because 0 or less has a meaning of its own.
    frames.first = std::max(frames.first, 0);
    frames.count = std::max(frames.count, 1);
    states_.push_back({std::move(name), std::move(frames)});
    return *this;
}

// Only the name is kept, so this may come before the state is added. A second call replaces the
// first.
Builder& Builder::DefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

Builder& Builder::Transition(std::string from, std::string to) {
    transitions_.push_back({false, std::move(from), std::move(to), {}, false});
    return *this;
}

Builder& Builder::FromAnyState(std::string to) {
    // The flag, not the blank `from`, marks an any-state transition; Resolve skips the lookup of
    // `from` when it is set.
    transitions_.push_back({true, {}, std::move(to), {}, false});
    return *this;
}

// Shared by the five condition methods. It adds to the transition begun last, so Greater or IsTrue
// must follow its own Transition or FromAnyState call.
Builder& Builder::Condition(std::string parameter, ConditionMode mode, float threshold) {
    if (transitions_.empty()) {
        Log::Warning("animator controller: condition on '" + parameter + "' before any transition, ignored");
    } else {
        transitions_.back().conditions.push_back({std::move(parameter), mode, threshold});
    }
    return *this;
}

Builder& Builder::Greater(std::string parameter, float threshold) {
    return Condition(std::move(parameter), ConditionMode::Greater, threshold);
}
Builder& Builder::Less(std::string parameter, float threshold) {
    return Condition(std::move(parameter), ConditionMode::Less, threshold);
}
Builder& Builder::IsTrue(std::string parameter) {
    return Condition(std::move(parameter), ConditionMode::True, 0);
}
Builder& Builder::IsFalse(std::string parameter) {
    return Condition(std::move(parameter), ConditionMode::False, 0);
}
Builder& Builder::Triggered(std::string parameter) {
    return Condition(std::move(parameter), ConditionMode::Triggered, 0);
}

Builder& Builder::ExitTime() {
    if (transitions_.empty()) {
        Log::Warning("animator controller: exit time before any transition, ignored");
    } else {
        transitions_.back().exitTime = true;
    }
    return *this;
}

// Needs `c` to hold its parameters and states already, and `out` to be freshly made, since
// conditions are appended to it. When it returns false `out` may be half filled, and Build
// discards it.
bool Builder::Resolve(const AnimatorController& c, const PendingTransition& pending,
                      AnimatorTransition& out) const {
    const std::string label = "animator controller: transition " +
                              (pending.fromAnyState ? "from any state" : "'" + pending.from + "'") + " to '" +
                              pending.to + "' dropped: ";
    out.from = pending.fromAnyState ? AnimatorTransition::kAnyState : c.FindState(pending.from);
    out.to = c.FindState(pending.to);
    // kAnyState is -1, the same value FindState gives for an unknown name, so `from` can be judged
    // only together with the flag.
    if (out.to < 0 || (!pending.fromAnyState && out.from < 0)) {
        Log::Warning(label + "unknown state");
        return false;
    }
    if (pending.conditions.empty() && !pending.exitTime) {
        Log::Warning(label + "it has neither a condition nor an exit time");
        return false;
    }
    for (const PendingCondition& p : pending.conditions) {
        int index = c.FindParameter(p.parameter);
        // The index test must come first, as it keeps -1 from being used as a subscript. One bad
        // condition drops the whole transition; leaving out just that condition would let the
        // transition fire more readily than was asked.
        if (index < 0 || c.parameters_[index].type != TypeTestedBy(p.mode)) {
            Log::Warning(label + "no parameter '" + p.parameter + "' of the kind its condition tests");
            return false;
        }
        out.conditions.push_back({index, p.mode, p.threshold});
    }
    out.exitTime = pending.exitTime;
    return true;
}

// Copies rather than moves, so the builder stays usable and a later Build gives a separate
// controller.
std::shared_ptr<const AnimatorController> Builder::Build() const {
    auto c = std::make_shared<AnimatorController>();
    c->parameters_ = parameters_;
    c->states_ = states_;
    // State 0 is the default unless a known name replaces it below. With no states the index stays
    // -1.
    if (!states_.empty()) c->defaultState_ = 0;
    if (!defaultState_.empty()) {
        if (int named = c->FindState(defaultState_); named >= 0) {
            c->defaultState_ = named;
        } else {
            Log::Warning("animator controller: default state '" + defaultState_ +
                         "' unknown, first state used");
        }
    }
    // Runs after the states and parameters are in place, because Resolve searches them in `c`.
    // Order is kept, as it decides which transition is tried first.
    for (const PendingTransition& pending : transitions_) {
        AnimatorTransition t;
        if (Resolve(*c, pending, t)) c->transitions_.push_back(std::move(t));
    }
    return c;
}

}  // namespace engine
