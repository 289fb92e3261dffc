#pragma once
// The description of a sprite animation state machine, shared by every Animator that uses it and
// never changed once built.
//
//   auto controller = engine::AnimatorController::Builder()
//       .Float("Speed", 0)
//       .Bool("Death", false)
//       .State("Idle", {"hero", 0, 2, 4, true})              // the first state is the default
//       .State("Walk", {"hero", 2, 4, 8, true})
//       .State("Die", {"hero", 6, 3, 8, false})              // plays once, holds its last frame
//       .Transition("Idle", "Walk").Greater("Speed", 0.01f)
//       .Transition("Walk", "Idle").Less("Speed", 0.01f)
//       .FromAnyState("Die").IsTrue("Death")
//       .Build();
//
// Conditions of a transition must all hold: a float Greater or Less than a threshold (strictly),
// a bool True or False, a trigger set (a transition taken clears the triggers it tested). With
// ExitTime the transition also waits until the animation has played to its end (a looping one:
// to the end of its current cycle). A transition needs at least one condition or ExitTime.
//
// Each frame the Animator tries the any-state transitions first, then those of its current state,
// in the order they were added, and takes the first that holds. An any-state transition is never
// taken into the state the animator is already in, so a held bool does not restart the animation.
//
// Build drops, with a warning, a transition that names an unknown state or parameter, tests a
// parameter of the wrong kind, or has neither a condition nor ExitTime.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteSheet.h"

namespace engine {

// Frames of one sheet, played in order: first, first + 1, ... first + count - 1.
struct AnimationFrames {
    std::string sheet;
    int first = 0;
    int count = 1;     // at least 1
    float fps = 1;     // 0 or less: the first frame, held
    bool loop = true;  // false: plays once and holds the last frame

    static AnimationFrames Of(const std::string& sheet, const SpriteAnimation& animation) {
        return {sheet, animation.firstFrame, animation.frameCount, animation.fps, animation.loop};
    }
    // Seconds for one pass through the frames; 0 when the frames do not move.
    float duration() const { return fps > 0 ? static_cast<float>(count) / fps : 0.0f; }
};

enum class ParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;  // bools, and triggers (always false)
};

enum class ConditionMode { Greater, Less, True, False, Triggered };

struct AnimatorCondition {
    int parameter = 0;  // index in the controller's parameters
    ConditionMode mode = ConditionMode::True;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    AnimationFrames frames;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // index of a state, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool exitTime = false;
};

class AnimatorController {
public:
    class Builder;

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    // -1 when the controller has no state.
    int defaultState() const { return defaultState_; }
    int FindParameter(const std::string& name) const;  // -1 if none
    int FindState(const std::string& name) const;      // -1 if none

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = -1;
};

class AnimatorController::Builder {
public:
    Builder& Float(std::string name, float defaultValue = 0);
    Builder& Bool(std::string name, bool defaultValue = false);
    Builder& Trigger(std::string name);
    Builder& State(std::string name, AnimationFrames frames);
    Builder& DefaultState(std::string name);

    // Starts a transition; the calls that follow add to it until the next one starts.
    Builder& Transition(std::string from, std::string to);
    Builder& FromAnyState(std::string to);
    Builder& Greater(std::string parameter, float threshold);
    Builder& Less(std::string parameter, float threshold);
    Builder& IsTrue(std::string parameter);
    Builder& IsFalse(std::string parameter);
    Builder& Triggered(std::string parameter);
    Builder& ExitTime();

    std::shared_ptr<const AnimatorController> Build() const;

private:
    struct PendingCondition {
        std::string parameter;
        ConditionMode mode;
        float threshold;
    };
    struct PendingTransition {
        bool fromAnyState = false;
        std::string from;
        std::string to;
        std::vector<PendingCondition> conditions;
        bool exitTime = false;
    };

    Builder& Parameter(AnimatorParameter parameter);
    Builder& Condition(std::string parameter, ConditionMode mode, float threshold);
    bool Resolve(const AnimatorController& c, const PendingTransition& pending,
                 AnimatorTransition& out) const;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<PendingTransition> transitions_;
    std::string defaultState_;
};

}  // namespace engine
