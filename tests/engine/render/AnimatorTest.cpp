// Sprite animation state machines: frames at their rate, transitions on parameters, controller swaps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace {

using engine::AnimatorController;
using engine::SheetFrame;

// Drives an Animator through frames of 1/8 s and checks its state, the sheet frame it shows and
// the warnings it logs. The fixture puts an animator with a small hero controller on one object
// and sends its output here, where each shown frame is kept as a line of text. Tests set
// parameters, play some frames and then read the state, so a change of parameter takes effect in
// the next frame played. The last test needs no scene and checks what the controller builder
// drops.
struct RecordingOutput : engine::AnimatorOutput {
    std::vector<std::string> shown;
    void ShowFrame(engine::SceneObject& object, const std::string& sheet, int frame) override {
        shown.push_back(object.name + " " + sheet + " " + std::to_string(frame));
    }
};

// A state lists its sheet, first frame, frame count, frames per second and whether it loops: Walk
// shows frames 2 to 5 at 8 a second. No default is named, so the first state added, Idle, is where
// it starts. Conditions belong to the transition written just before them.
std::shared_ptr<const AnimatorController> Hero() {
    return AnimatorController::Builder()
        .Float("Speed")
        .Bool("Death")
        .Trigger("Change")
        .State("Idle", {"hero", 0, 2, 4, true})
        .State("Walk", {"hero", 2, 4, 8, true})
        .State("Die", {"hero", 6, 3, 8, false})
        .State("Flash", {"fx", 0, 2, 8, false})
        .Transition("Idle", "Walk")
        .Greater("Speed", 0.01f)
        .Transition("Walk", "Idle")
        .Less("Speed", 0.01f)
        .FromAnyState("Die")
        .IsTrue("Death")
        .Transition("Die", "Idle")
        .IsFalse("Death")
        .FromAnyState("Flash")
        .Triggered("Change")
        .Transition("Flash", "Idle")
        .ExitTime()
        .Build();
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& hero = scene.CreateObject("Hero");
        animator = &hero.AddComponent<engine::Animator>();
        // Set before the controller, because setting the controller already shows a frame and the
        // recording should include it.
        animator->output = output;
        animator->SetController(Hero());
        scene.FinishLoading();
    }
    // Runs frames of 1/8 s and lists the sheet frame shown after each.
    std::vector<int> Play(int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            // At 1/8 s a state of 8 frames per second moves on by one frame each time, and one of
            // 4 every second time. The value is exact in binary, so no rounding builds up.
            scene.Frame(0.125f);
            seen.push_back(animator->currentSheetFrame().frame);
        }
        return seen;
    }
    std::string State() const { return animator->currentStateName(); }

    engine::Scene scene;
    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, DefaultStatePlaysItsFramesAtItsRateAndLoops) {
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->currentSheetFrame(), (SheetFrame{"hero", 0}));
    // At 4 a second a frame lasts 0.25 s: at 0.125 s it is still 0, at 0.25 s it turns to 1, and
    // at 0.5 s it loops back to 0.
    EXPECT_EQ(Play(6), (std::vector<int>{0, 1, 1, 0, 0, 1}));  // 4 fps, 2 frames
    EXPECT_EQ(animator->currentFrameIndex(), 1);
    EXPECT_EQ(output->shown.back(), "Hero hero 1");
    EXPECT_EQ(output->shown.size(), 5u);  // at the set-up, on enabling, then each of the 3 changes
}

TEST_F(AnimatorTest, SpeedSwitchesIdleAndWalkAndDeathFromAnyStateHoldsItsLastFrame) {
    animator->SetFloat("Speed", 3);
    EXPECT_EQ(Play(3), (std::vector<int>{2, 3, 4}));  // walk starts at its first frame
    EXPECT_EQ(State(), "Walk");
    animator->SetFloat("Speed", 0);
    Play(1);
    EXPECT_EQ(State(), "Idle");

    animator->SetFloat("Speed", 3);
    Play(2);
    animator->SetBool("Death", true);                          // from Walk: any state
    EXPECT_EQ(Play(6), (std::vector<int>{6, 7, 8, 8, 8, 8}));  // once; the held bool does not restart it
    EXPECT_EQ(State(), "Die");

    // Speed is still 3, yet one frame leads only as far as Idle: a single transition is taken per
    // frame, and Walk would follow in the next.
    animator->SetBool("Death", false);
    Play(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(animator->GetFloat("Speed") > 0 && !animator->GetBool("Death"));
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
    animator->SetTrigger("Change");
    Play(1);
    EXPECT_EQ(State(), "Flash");
    EXPECT_EQ(animator->currentSheetFrame(), (SheetFrame{"fx", 0}));
    Play(1);
    EXPECT_EQ(State(), "Flash");  // waits for its exit time
    // Flash has 2 frames at 8 a second, so it ends 0.25 s after it was entered, which is this
    // second frame after the switch.
    Play(1);
    EXPECT_EQ(State(), "Idle");
    Play(4);
    EXPECT_EQ(State(), "Idle");  // not fired again
}

TEST_F(AnimatorTest, SwappingTheControllerKeepsParametersOfTheSameNameAndRestartsAtItsDefault) {
    // The shared parameters are declared in a different order than in the hero's controller, so
    // values carried over by position instead of by name would end up wrong.
    auto shaman = AnimatorController::Builder()
                      .Bool("Death")
                      .Float("Speed")
                      .Bool("Start", true)
                      .State("Stand", {"shaman", 4, 2, 4, true})
                      .State("Run", {"shaman", 0, 4, 8, true})
                      .DefaultState("Stand")
                      .Transition("Stand", "Run")
                      .Greater("Speed", 0.01f)
                      .Build();
    animator->SetFloat("Speed", 2);
    Play(2);
    ASSERT_EQ(State(), "Walk");

    // The new state and its first frame show at once, without a frame being played.
    animator->SetController(shaman);
    EXPECT_EQ(State(), "Stand");
    EXPECT_EQ(output->shown.back(), "Hero shaman 4");
    EXPECT_EQ(animator->GetFloat("Speed"), 2);
    EXPECT_TRUE(animator->GetBool("Start"));  // new ones take their defaults
    // The kept Speed of 2 is enough to fire the new controller's own transition.
    Play(1);
    EXPECT_EQ(State(), "Run");
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesFramesAndTransitions) {
    Play(1);
    engine::Time::SetTimeScale(0);
    // Set while time stands still; the value is kept and acts in the first frame after time runs
    // again.
    animator->SetBool("Death", true);
    EXPECT_EQ(Play(4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(State(), "Idle");
    // The scale is global and outlives this test's scene, so it has to be put back for the tests
    // that follow.
    engine::Time::SetTimeScale(1);
    Play(1);
    EXPECT_EQ(State(), "Die");
}

TEST_F(AnimatorTest, UnknownParametersAreIgnoredWithOneWarningEach) {
    engine::LogCapture log;
    animator->SetFloat("Sped", 1);
    animator->SetFloat("Sped", 2);
    // A parameter that doesn't exist reads as zero; the ignored writes did not create it.
    EXPECT_EQ(animator->GetFloat("Sped"), 0);
    animator->SetFloat("Death", 1);  // a bool, not a float
    animator->SetTrigger("Kaboom");
    Play(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(log.Count("animator: no float parameter 'Sped', ignored"), 1);
    EXPECT_EQ(log.Count("animator: no float parameter 'Death', ignored"), 1);
    EXPECT_EQ(log.Count("animator: no trigger parameter 'Kaboom', ignored"), 1);
    // The second write to "Sped" adds no line, so four bad calls leave three warnings.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(AnimatorControllerBuild, BadTransitionsAreDroppedWithAWarning) {
    engine::LogCapture log;
    auto c = AnimatorController::Builder()
                 .Float("Speed")
                 .State("A", {"s", 0, 1, 1, true})
                 .State("B", {"s", 1, 1, 1, true})
                 .Transition("A", "Nowhere")
                 .Greater("Speed", 0)
                 .Transition("A", "B")
                 .IsTrue("Speed")       // a float tested as a bool
                 .Transition("A", "B")  // nothing to wait for: would flicker
                 .Transition("B", "A")
                 .Less("Speed", 1)
                 .Build();
    ASSERT_EQ(c->transitions().size(), 1u);
    // States are numbered in the order they were added, so 1 is B: the one transition kept is B to
    // A.
    EXPECT_EQ(c->transitions()[0].from, 1);
    // One line for each dropped transition: the unknown target, the float tested as a bool, and
    // the one with no condition.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(log.Contains("animator controller: transition 'A' to 'Nowhere' dropped: unknown state",
                             engine::LogLevel::Warning));
    EXPECT_EQ(c->defaultState(), 0);
}

}  // namespace
