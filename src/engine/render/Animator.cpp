/*
 * Runs a shared, read-only controller as a state machine with its own parameter values and clock.
 * The setters only write into values_, which runs parallel to the controller's parameters; Update
 * then advances the clock, takes a transition if one holds, and passes the resulting frame to the
 * output through Show. A state_ of -1 means there is nothing to play, and the code that indexes
 * the states checks for it first.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

const char* KindName(ParameterType type) {
    switch (type) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            break;
    }
    return "trigger";
}

void WarnOnce(const std::string& name, ParameterType type) {
    // Keyed by name alone, so a name first missed as a float and later as a bool is reported only
    // as a float.
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        Log::Warning("animator: no " + std::string(KindName(type)) + " parameter '" + name + "', ignored");
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Built aside because carrying a value over still reads the old controller_ and values_; both
    // are replaced only after the loop. A trigger that is still set carries over too.
    std::vector<Value> values;
    if (controller) {
        for (const AnimatorParameter& p : controller->parameters()) {
            Value value{p.defaultFloat, p.defaultBool};
            int old = controller_ ? controller_->FindParameter(p.name) : -1;
            if (old >= 0 && controller_->parameters()[old].type == p.type) value = values_[old];
            values.push_back(value);
        }
    }
    controller_ = std::move(controller);
    values_ = std::move(values);
    // Playback restarts even if the same controller is set again. With a null controller Show
    // returns early, so the output is not told to clear its last frame.
    state_ = controller_ ? controller_->defaultState() : -1;
    stateTime_ = 0;
    Show(true);
}

int Animator::Find(const std::string& name, ParameterType type) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0 && controller_->parameters()[index].type == type) return index;
    WarnOnce(name, type);
    return -1;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (int i = Find(name, ParameterType::Float); i >= 0) values_[i].number = value;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = Find(name, ParameterType::Bool); i >= 0) values_[i].flag = value;
}

void Animator::SetTrigger(const std::string& name) {
    if (int i = Find(name, ParameterType::Trigger); i >= 0) values_[i].flag = true;
}

float Animator::GetFloat(const std::string& name) const {
    int i = Find(name, ParameterType::Float);
    return i >= 0 ? values_[i].number : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    int i = Find(name, ParameterType::Bool);
    return i >= 0 && values_[i].flag;
}

const std::string& Animator::currentStateName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return state_ >= 0 ? controller_->states()[state_].name : none;
}

int Animator::currentFrameIndex() const {
    if (state_ < 0) return 0;
    const AnimationFrames& frames = controller_->states()[state_].frames;
    if (frames.fps <= 0) return 0;
    // At 8 fps, 0.3 s gives floor(2.4), frame 2. A finished 3-frame once state rests at 0.375 s,
    // which gives 3, so min brings it back to the last index, 2.
    int passed = static_cast<int>(std::floor(stateTime_ * frames.fps));
    return frames.loop ? passed % frames.count : std::min(passed, frames.count - 1);
}

SheetFrame Animator::currentSheetFrame() const {
    if (state_ < 0) return {};
    const AnimationFrames& frames = controller_->states()[state_].frames;
    return {frames.sheet, frames.first + currentFrameIndex()};
}

void Animator::Update() {
    float dt = Time::deltaTime();
    if (state_ < 0 || dt <= 0) return;
    const AnimationFrames& frames = controller_->states()[state_].frames;
    const double duration = frames.duration();
    stateTime_ += dt;
    // Must be read before the time wraps. A 0.5 s loop going from 0.45 to 0.55 has ended in this
    // Update only, then continues at 0.05; a once state stays at its duration and counts as ended
    // in every later Update.
    bool ended = stateTime_ >= duration;  // frames that do not move have ended at once
    if (duration > 0)
        stateTime_ = frames.loop ? std::fmod(stateTime_, duration) : std::min(stateTime_, duration);
    // Show comes after Take, so a new state's first frame appears in the same Update. Time left
    // over from the old state is dropped.
    if (const AnimatorTransition* t = ChooseTransition(ended)) Take(*t);
    Show(false);
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const Value& v = values_[condition.parameter];
    switch (condition.mode) {
        case ConditionMode::Greater:
            // Strict on both sides: a value equal to the threshold satisfies neither Greater nor
            // Less.
            return v.number > condition.threshold;
        case ConditionMode::Less:
            return v.number < condition.threshold;
        case ConditionMode::True:
        case ConditionMode::Triggered:
            return v.flag;
        case ConditionMode::False:
            break;
    }
    return !v.flag;
}

bool Animator::CanTake(const AnimatorTransition& t, bool animationEnded) const {
    if (t.exitTime && !animationEnded) return false;
    // all_of is true for an empty list, so a transition with only exitTime passes once the
    // animation has ended.
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return Holds(c); });
}

const AnimatorTransition* Animator::ChooseTransition(bool animationEnded) const {
    // Two passes let an any-state transition win even over one added earlier for the current
    // state. Only the first pass excludes the current state, so a state's own transition may lead
    // back to itself and restart it.
    const auto& all = controller_->transitions();
    for (const AnimatorTransition& t : all) {
        if (t.from == AnimatorTransition::kAnyState && t.to != state_ && CanTake(t, animationEnded))
            return &t;
    }
    for (const AnimatorTransition& t : all) {
        if (t.from == state_ && CanTake(t, animationEnded)) return &t;
    }
    return nullptr;
}

void Animator::Take(const AnimatorTransition& transition) {
    // Only triggers tested by the taken transition are cleared; others stay set for a later one.
    for (const AnimatorCondition& c : transition.conditions) {
        if (c.mode == ConditionMode::Triggered) values_[c.parameter].flag = false;
    }
    state_ = transition.to;
    stateTime_ = 0;
}

// Every frame of every animator asks: the frame shown is compared in place, and copied only when
// it changes.
void Animator::Show(bool always) {
    if (state_ < 0) return;
    const AnimationFrames& frames = controller_->states()[state_].frames;
    const int frame = frames.first + currentFrameIndex();
    if (!always && frame == shown_.frame && frames.sheet == shown_.sheet) return;
    // Recorded even without an output, so one attached later hears nothing until the frame changes
    // or Show is forced.
    shown_.sheet = frames.sheet;
    shown_.frame = frame;
    if (output) output->ShowFrame(sceneObject(), shown_.sheet, shown_.frame);
}

}  // namespace engine
