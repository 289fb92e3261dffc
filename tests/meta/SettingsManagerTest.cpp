// The settings: the camera clamp, pausing in play only, the two looks, and the pause from Esc,
// the gamepad's start button and the app going to the background.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Time.h"
#include "support/TestScene.h"

namespace {

// These tests open and close the settings window through a TestScene, by direct calls or by
// made-up SDL events, and read the pause from the time scale: 0 stands still, 1 runs. Both press
// helpers begin a new input frame before feeding the event, and the caller must then run a scene
// frame for the press to act. A run counts as started once the title canvas is hidden and
// GameStart is called; until then Esc and the background leave the window shut.
void PressKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    engine::Input::BeginFrame();
    engine::InputFeed::HandleEvent(event);
}

// SDL stores the button of this event as a Uint8, so the wider enum value is narrowed by the cast.
void PressPadButton(SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = SDL_PRESSED;
    engine::Input::BeginFrame();
    engine::InputFeed::HandleEvent(event);
}

TEST(SettingsManager, TheCameraSliderIsTruncatedAndClampedToTheAllowedDepths) {
    TestScene t({.menus = true, .settingsWindow = true});
    t.Start();
    struct Case {
        float slider;
        int depth;
    };
    // Truncation goes toward zero, so -14.7 gives -14 where rounding down would give -15. The
    // other two cases hit the limits: -25 stops at -20, and -3.2 becomes -3 and is then held at
    // -10.
    for (const Case& c : {Case{-25.0f, -20}, Case{-14.7f, -14}, Case{-3.2f, -10}}) {
        t.settings->cameraSlider->SetValueWithoutNotify(c.slider);
        t.settings->ChangeCameraPosition();
        EXPECT_EQ(t.settings->cameraPosition, c.depth) << c.slider;
    }
}

TEST(SettingsManager, OpenedOnTheTitleItKeepsTimeRunningAndWearsTheGreenLook) {
    TestScene t({.menus = true, .settingsWindow = true});
    t.Start();
    ASSERT_TRUE(t.title->titleCanvas->activeSelf());
    t.settings->OpenSettings();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(t.settings->settings->activeSelf());
    EXPECT_TRUE(t.settings->dontTouchPanel->activeSelf());
    EXPECT_EQ(t.settingsBackground->sprite.sheet, "greenButton");
    EXPECT_EQ(t.settings->seHandle->sprite.sheet, "greenGemHandle");
    EXPECT_EQ(t.settings->cameraHandle->sprite.sheet, "greenGemHandle");
    EXPECT_EQ(t.okButton->sprite.sheet, "greenButton");
    t.settings->CloseSettings();
    EXPECT_FALSE(t.settings->settings->activeSelf());
    EXPECT_FALSE(t.settings->dontTouchPanel->activeSelf());
}

TEST(SettingsManager, OpenedInPlayItStopsTheRunWhileTheCameraStillFollowsTheSlider) {
    TestScene t({.menus = true, .settingsWindow = true});
    t.Start();
    t.title->titleCanvas->SetActive(false);
    t.game->GameStart();
    t.settings->OpenSettings();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(t.settingsBackground->sprite.sheet, "blueWindow");
    EXPECT_EQ(t.settings->bgmHandle->sprite.sheet, "redGemHandle");
    EXPECT_EQ(t.okButton->sprite.sheet, "blueButton");

    // The clock is read after the window opens, so it must be exactly the same after three frames
    // at time scale 0.
    const double clock = engine::Time::time();
    t.settings->cameraSlider->SetValue(-12);
    t.settings->ChangeCameraPosition();  // the slider's binding
    t.Frames(3);
    EXPECT_DOUBLE_EQ(engine::Time::time(), clock);  // the run stands still
    EXPECT_FLOAT_EQ(t.camera->position().z, -12);   // but the camera moves at once

    t.settings->CloseSettings();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // Restoring the scale moves nothing by itself; the clock advances only with the next frame.
    t.Frames(1);
    EXPECT_GT(engine::Time::time(), clock);
}

TEST(SettingsManager, EscTheStartButtonAndTheBackgroundPauseARunButNotTheTitle) {
    TestScene t({.menus = true, .settingsWindow = true});
    t.Start();
    PressKey(SDLK_ESCAPE);
    t.Frames(1);
    EXPECT_FALSE(t.settings->settings->activeSelf());  // the title is no run
    t.save->OnApplicationPause();
    EXPECT_FALSE(t.settings->settings->activeSelf());

    t.title->titleCanvas->SetActive(false);
    t.game->GameStart();
    PressKey(SDLK_ESCAPE);
    t.Frames(1);
    EXPECT_TRUE(t.settings->settings->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    PressKey(SDLK_ESCAPE);
    t.Frames(1);
    EXPECT_FALSE(t.settings->settings->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    PressPadButton(SDL_CONTROLLER_BUTTON_START);
    t.Frames(1);
    EXPECT_TRUE(t.settings->settings->activeSelf());
    engine::Input::BeginFrame();
    // Closing by a direct call leaves a running game, so the window seen next can only come from
    // the background pause.
    t.settings->CloseSettings();

    t.save->OnApplicationPause();  // the window lost focus
    EXPECT_TRUE(t.settings->settings->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    t.save->OnApplicationPause();  // a second one leaves the pause as it is
    EXPECT_TRUE(t.settings->settings->activeSelf());
    // The input state is static and outlives the scene, and no release events were sent, so it is
    // cleared for the tests that follow.
    engine::Input::Reset();
}

}  // namespace
