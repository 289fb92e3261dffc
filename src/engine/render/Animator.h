#pragma once
// Plays a sprite animation state machine (see AnimatorController.h) on a scene object.
//
//   auto& animator = hero.AddComponent<engine::Animator>();
//   animator.SetController(priestController);    // starts at its default state
//   animator.output = spriteOutput;              // who shows the frames (see AnimatorOutput)
//   animator.SetFloat("Speed", 3.5f);            // transitions are tried in the next Update
//   animator.SetBool("Death", true);
//   animator.SetTrigger("Change");               // stays set until a transition uses it
//   animator.SetController(shamanController);    // parameters of the same name and kind are kept
//
// Each Update moves the current state on by the scaled frame time (a time scale of 0 freezes it,
// transitions included), then takes at most one transition; the new state starts at its first
// frame. A looping state wraps around; a once state holds its last frame.
//
// The output hears of every change of the frame to show, and of the current frame whenever the
// controller is set or the animator is enabled. Clones share their template's output, which is why
// it is told the object it draws on.
//
// A parameter name the controller does not have (or of another kind) is ignored, with one warning
// per name for the whole game; getters then read 0 or false.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AnimatorOutput {
public:
    virtual ~AnimatorOutput() = default;
    virtual void ShowFrame(SceneObject& object, const std::string& sheet, int frame) = 0;
};

struct SheetFrame {
    std::string sheet;  // empty when there is no state to play
    int frame = -1;     // absolute frame number in the sheet
    friend bool operator==(const SheetFrame&, const SheetFrame&) = default;
};

class Animator final : public Cloneable<Animator, Behaviour> {
public:
    std::shared_ptr<AnimatorOutput> output;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;

    // Empty when there is no controller or it has no state.
    const std::string& currentStateName() const;
    // Index within the current state's frames, from 0.
    int currentFrameIndex() const;
    SheetFrame currentSheetFrame() const;

protected:
    void OnEnable() override { Show(true); }
    void Update() override;

private:
    struct Value {
        float number = 0;
        bool flag = false;  // bools and triggers
    };

    int Find(const std::string& name, ParameterType type) const;  // -1 (warned) if none
    bool Holds(const AnimatorCondition& condition) const;
    bool CanTake(const AnimatorTransition& transition, bool animationEnded) const;
    const AnimatorTransition* ChooseTransition(bool animationEnded) const;
    void Take(const AnimatorTransition& transition);
    void Show(bool always);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;  // one per parameter of the controller
    int state_ = -1;
    double stateTime_ = 0;  // seconds into the state; within one cycle for a looping state
    SheetFrame shown_;
};

}  // namespace engine
