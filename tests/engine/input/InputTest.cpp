// Raw axes from keys, controllers and the virtual axis; the app's background and quit events.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine/app/AppEvents.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Log.h"

namespace {

using engine::AppEvents;
using engine::Input;
using engine::NamedKey;
using engine::Key;

// The input state is static and outlives a test, so it is reset on both sides: a key or stick left
// held by one test would otherwise show up in the next one's axes.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Place (scancode) and letter (keycode) are passed separately so that a test can make them
    // disagree, as they do on a non-QWERTY layout.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // Goes in through the event path, unlike the tests' direct SetKey calls. The pad is never
    // announced first: its motion has to count for an id with no added event.
    static void Stick(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        engine::InputFeed::HandleEvent(e);
    }
    static float H() { return Input::GetAxisRaw("Horizontal"); }
    static float V() { return Input::GetAxisRaw("Vertical"); }
};

TEST_F(InputTest, KeyPairsGiveMinusOneZeroOrPlusOneAndWasdMatchesTheArrows) {
    struct Case {
        std::vector<Key> held;
        float h, v;
    };
    const std::vector<Case> cases = {
        {{}, 0, 0},
        {{Key::Left}, -1, 0},
        {{Key::A}, -1, 0},
        {{Key::Right}, 1, 0},
        {{Key::D}, 1, 0},
        {{Key::Up}, 0, 1},
        {{Key::W}, 0, 1},
        {{Key::Down}, 0, -1},
        {{Key::S}, 0, -1},
        {{Key::Left, Key::Right}, 0, 0},
        {{Key::A, Key::Right}, 0, 0},  // opposite directions from the two sets cancel too
        {{Key::W, Key::S}, 0, 0},
        {{Key::D, Key::Up}, 1, 1},
    };
    for (const Case& c : cases) {
        Input::Reset();
        for (Key k : c.held)
            Input::SetKey(k, true);
        // Compared exactly, since keys give whole steps: -1, 0 or 1.
        EXPECT_EQ(H(), c.h) << "keys held: " << c.held.size();
        EXPECT_EQ(V(), c.v) << "keys held: " << c.held.size();
    }
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
}

TEST_F(InputTest, KeyEventsGoByKeyPlaceAndReleaseOnKeyUp) {
    // The key in the W place reads as up whatever letter the layout prints on it.
    engine::InputFeed::HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_z));
    engine::InputFeed::HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LEFT, SDLK_LEFT));
    EXPECT_EQ(V(), 1);
    EXPECT_EQ(H(), -1);
    // Only the released key lets go; Left is still down, so the horizontal axis stays at -1.
    engine::InputFeed::HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W, SDLK_z));
    EXPECT_EQ(V(), 0);
    EXPECT_EQ(H(), -1);
}

TEST_F(InputTest, KeyDownLastsOneFrameAndIgnoresRepeats) {
    engine::InputFeed::HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12, SDLK_F12));
    EXPECT_TRUE(Input::GetKeyDown(NamedKey::F12));
    EXPECT_FALSE(Input::GetKeyDown(NamedKey::F11));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(NamedKey::F12));
    // F12 has had no key-up, so this is the held key repeating, not a new press.
    engine::InputFeed::HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12, SDLK_F12, /*repeat=*/1));
    EXPECT_FALSE(Input::GetKeyDown(NamedKey::F12));
}

// The expected values fit a dead zone of 0.2 with the rest stretched over 0 to 1: 9830 is 0.3 of
// full tilt and gives (0.3 - 0.2) / 0.8 = 0.125, and 19660 is 0.6 and gives 0.5. 6000 is about
// 0.18, still inside.
TEST_F(InputTest, LeftStickHasARoundDeadZoneAndIsRescaledBeyondIt) {
    const std::vector<std::tuple<Sint16, float>> cases = {
        {0, 0.0f},     {6000, 0.0f},    // inside the dead zone
        {-6000, 0.0f}, {9830, 0.125f},  // 0.3 of the way: just past it reads small
        {19660, 0.5f}, {32767, 1.0f},  {-32768, -1.0f},
    };
    for (auto [raw, expected] : cases) {
        Stick(3, SDL_CONTROLLER_AXIS_LEFTX, raw);
        EXPECT_NEAR(H(), expected, 0.002f) << "raw " << raw;
    }
    // Stick y points down; the axis points up. The round zone keeps the direction of a diagonal.
    Stick(3, SDL_CONTROLLER_AXIS_LEFTX, 16384);
    Stick(3, SDL_CONTROLLER_AXIS_LEFTY, -16384);
    // Checked as well as the equality below, which two zeros from inside the dead zone would also
    // meet.
    EXPECT_GT(V(), 0);
    EXPECT_NEAR(H(), V(), 1e-6f);
}

TEST_F(InputTest, TheStrongestSourceWinsEachAxisAndARemovedControllerLetsGo) {
    Stick(5, SDL_CONTROLLER_AXIS_LEFTX, -16384);  // about -0.375
    Input::SetKey(Key::Up, true);
    EXPECT_LT(H(), -0.3f);
    EXPECT_EQ(V(), 1);

    Input::SetKey(Key::Right, true);  // a full key press beats the half-tilted stick
    EXPECT_EQ(H(), 1);

    // Unclamped, -5 would outweigh the key's 1. Clamped to -1 it ties, and shows only once Up is
    // released.
    Input::SetVirtualAxis("Vertical", -5);  // clamped; ties go to the keys
    EXPECT_EQ(V(), 1);
    Input::SetKey(Key::Up, false);
    EXPECT_EQ(V(), -1);

    SDL_Event dpad{};
    dpad.type = SDL_CONTROLLERBUTTONDOWN;
    dpad.cbutton.which = 5;
    dpad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    dpad.cbutton.state = SDL_PRESSED;
    // Right has to go first: its +1 would tie with the d-pad's -1, and the keys win ties.
    Input::SetKey(Key::Right, false);
    engine::InputFeed::HandleEvent(dpad);
    EXPECT_EQ(H(), -1);

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 5;
    // Stick and d-pad are both still held on pad 5, so a reading of 0 needs both dropped.
    engine::InputFeed::HandleEvent(removed);
    EXPECT_EQ(H(), 0);
}

TEST_F(InputTest, AControllerThatCannotBeOpenedIsSkippedWithAWarning) {
    engine::LogCapture log;
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    // In an added event this is a device index; in a removed event it is the controller's instance
    // id.
    added.cdevice.which = 7;  // no such device
    engine::InputFeed::HandleEvent(added);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(H(), 0);
}

// --- App events ---

class AppEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the handlers are set, because a reset also drops them. The one in TearDown
        // does so before the fixture they point to is gone.
        AppEvents::Reset();
        AppEvents::SetPauseHandler([this] { ++pauses; });
        AppEvents::SetQuitHandler([this] { ++quits; });
    }
    void TearDown() override { AppEvents::Reset(); }

    static void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        AppEvents::HandleEvent(e);
    }
    static void App(SDL_EventType type) {
        SDL_Event e{};
        e.type = type;
        AppEvents::HandleEvent(e);
    }
    int pauses = 0;
    int quits = 0;
};

TEST_F(AppEventsTest, PauseRunsOncePerMoveToTheBackground) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);  // a minimise brings both events
    Window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(pauses, 1);
    EXPECT_TRUE(AppEvents::inBackground());
    // Coming back re-arms the pause; without it the next minimise would count as the same stay in
    // the background.
    Window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(AppEvents::inBackground());
    Window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(pauses, 2);

    // Ends the minimised state, so that the phone's events start a new move. Of its two, only the
    // first pauses.
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    App(SDL_APP_WILLENTERBACKGROUND);  // a phone
    App(SDL_APP_DIDENTERBACKGROUND);
    EXPECT_EQ(pauses, 3);
    App(SDL_APP_DIDENTERFOREGROUND);
    App(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(pauses, 4);
    EXPECT_EQ(quits, 0);
}

TEST_F(AppEventsTest, QuitRunsTheHandlerOnceWhateverAsksForIt) {
    EXPECT_FALSE(AppEvents::QuitRequested());
    App(SDL_QUIT);
    // The quit is already requested by now, so this and the direct call below leave the count at
    // 1.
    App(SDL_APP_TERMINATING);
    AppEvents::RequestQuit();
    EXPECT_TRUE(AppEvents::QuitRequested());
    EXPECT_EQ(quits, 1);

    AppEvents::Reset();
    // The request must be recorded even when there is nothing to call.
    AppEvents::RequestQuit();  // without handlers
    EXPECT_TRUE(AppEvents::QuitRequested());
}

}  // namespace
