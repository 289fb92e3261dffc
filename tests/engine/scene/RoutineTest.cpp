// Timed routines: scaled and unscaled waits, stopping, and their end with the owner's activity.
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace {

// Its counters show how far each routine has got: they are raised after a wait, so they stay put
// if the routine is stopped while waiting.
class Waiter : public engine::Cloneable<Waiter> {
public:
    int scaledDone = 0;
    int unscaledDone = 0;
    int frames = 0;

    engine::Routine Scaled(float s) {
        co_await engine::Wait(s);
        ++scaledDone;
    }
    engine::Routine Unscaled(float s) {
        co_await engine::WaitUnscaled(s);
        ++unscaledDone;
    }
    // Never ends by itself. It counts before it waits, so starting it already makes frames 1.
    engine::Routine CountFrames() {
        for (;;) {
            ++frames;
            co_await engine::NextFrame();
        }
    }
    // Takes a pointer because the handle exists only once StartRoutine has returned. The first
    // wait lets the caller store it before it is read here.
    engine::Routine StopSelf(engine::RoutineHandle* self) {
        co_await engine::NextFrame();
        StopRoutine(*self);
        ++scaledDone;  // the routine finishes this resumption, then it is gone
        co_await engine::NextFrame();
        ++scaledDone;
    }
};

// A scene with one object and one Waiter, loaded and ready to run. The scene holds both; the
// pointers only refer to them.
class Routines : public ::testing::Test {
protected:
    Routines() {
        object = &scene.CreateObject("o");
        waiter = &object->AddComponent<Waiter>();
        scene.FinishLoading();
    }
    void Run(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i)
            scene.Frame(dt);
    }
    engine::Scene scene;
    engine::SceneObject* object;
    Waiter* waiter;
};

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroWhileUnscaledOnesGoOn) {
    // With steps of 0.1 a wait of 0.25 is still open after two frames and over on the third, at
    // 0.3.
    waiter->StartRoutine(waiter->Scaled(0.25f));
    waiter->StartRoutine(waiter->Unscaled(0.25f));
    engine::Time::SetTimeScale(0);
    Run(5);
    EXPECT_EQ(waiter->scaledDone, 0);
    EXPECT_EQ(waiter->unscaledDone, 1);
    // The scale is not set through the scene, so putting it back to 1 also matters to tests that
    // run later.
    engine::Time::SetTimeScale(1);
    Run(2);
    // The five frames at scale zero must not have counted: only 0.2 of the 0.25 has passed.
    EXPECT_EQ(waiter->scaledDone, 0);
    Run(1);
    EXPECT_EQ(waiter->scaledDone, 1);
}

TEST_F(Routines, ZeroWaitResumesOnTheNextFrameNotTheSameOne) {
    waiter->StartRoutine(waiter->Scaled(0));
    EXPECT_EQ(waiter->scaledDone, 0);
    Run(1);
    EXPECT_EQ(waiter->scaledDone, 1);
}

TEST_F(Routines, StopByHandleAndStopFromInside) {
    engine::RoutineHandle h = waiter->StartRoutine(waiter->Scaled(0.15f));
    EXPECT_TRUE(h.IsRunning());
    waiter->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    Run(5);
    EXPECT_EQ(waiter->scaledDone, 0);

    engine::RoutineHandle self;
    self = waiter->StartRoutine(waiter->StopSelf(&self));
    Run(5);
    // Exactly 1: the count after StopRoutine still happens, the one after the next wait does not.
    EXPECT_EQ(waiter->scaledDone, 1);
    EXPECT_EQ(scene.routines().count(), 0);
}

TEST_F(Routines, DeactivatingTheOwnerEndsItsRoutinesAndAnInactiveOwnerCannotStartOne) {
    engine::RoutineHandle counting = waiter->StartRoutine(waiter->CountFrames());
    Run(3);
    EXPECT_EQ(waiter->frames, 4);  // once at the start, then once per frame
    object->SetActive(false);
    EXPECT_FALSE(counting.IsRunning());
    // Starting on an inactive owner is no error; it returns a handle that is not running.
    EXPECT_FALSE(waiter->StartRoutine(waiter->Scaled(0)).IsRunning());
    object->SetActive(true);
    Run(3);
    // Activating the owner again does not revive the old routine, so three more frames add
    // nothing.
    EXPECT_EQ(waiter->frames, 4);
}

TEST_F(Routines, RemovingTheOwnerEndsItsRoutines) {
    waiter->StartRoutine(waiter->CountFrames());
    // The routine is endless, so only the removal of its owner can bring the count to zero.
    scene.Destroy(*object);
    Run(2);
    EXPECT_EQ(scene.routines().count(), 0);
}

}  // namespace
