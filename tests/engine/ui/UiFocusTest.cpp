// The focus of keys and pads: where it starts and shows, its moves across a layout, windows opened
// over it and closed again, Back, sliders, its mark; and the menus' commands from keys and pads.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "UiScene.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/MenuNavigation.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiSlider.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

// A title of three buttons side by side over a wide one, with a window that opens over it.
struct FocusScene : UiScene {
    UiFocus& focus = ui.focus();
    SceneObject& windowCanvas = MakeCanvas("WindowCanvas", 10);
    SceneObject* window = nullptr;

    FocusScene() {
        Button("A", root, {-300, 200});
        Button("B", root, {0, 200});
        Button("C", root, {300, 200});
        Button("Wide", root, {0, 0}, {800, 100});
        Panel("Shade", windowCanvas);  // blocks the title while the window is open
        window = &Box("Window", windowCanvas, {0, 0}, {600, 600});
        Button("Yes", *window, {-150, -100});
        UiButton& close = Button("Close", *window, {150, -100});
        close.cancels = true;
        windowCanvas.SetActive(false);
        scene.FinishLoading();
        scene.Frame(kFrame);
    }

    // One tap of a direction: held for a frame, then let go.
    void Tap(Vec2 direction) {
        focus.Steer(direction, kFrame);
        focus.Steer({0, 0}, kFrame);
    }
    UiButton& Named(const std::string& name) {
        for (UiButton* b : scene.FindActive<UiButton>())
            if (b->sceneObject().name == name) return *b;
        throw std::runtime_error("no button " + name);
    }
    std::string Focused() {
        Component* c = focus.Current();
        return c ? c->sceneObject().name : "";
    }
};

TEST(UiFocus, StartsTopLeftShowsAtTheFirstMoveAndMovesAcrossTheLayout) {
    FocusScene s;
    EXPECT_FALSE(s.focus.visible());
    s.Tap(kRight);  // only shows it
    EXPECT_TRUE(s.focus.visible());
    EXPECT_EQ(s.Focused(), "A");

    struct Step {
        Vec2 move;
        const char* to;
    };
    for (const Step& step : {Step{kRight, "B"}, Step{kRight, "C"}, Step{kRight, "C"}, Step{kDown, "Wide"},
                             Step{kDown, "Wide"}, Step{kUp, "B"}, Step{kLeft, "A"}, Step{kUp, "A"}}) {
        s.Tap(step.move);
        EXPECT_EQ(s.Focused(), step.to) << step.move.x << "," << step.move.y;
    }
    EXPECT_TRUE(s.focus.Submit());
    EXPECT_EQ(s.clicks, std::vector<std::string>{"A"});

    s.ui.PointerDown({0, 0});  // a pointer used: the focus hides, and Submit only shows it again
    s.ui.PointerUp({0, 0});
    EXPECT_FALSE(s.focus.visible());
    EXPECT_TRUE(s.focus.Submit());
    EXPECT_TRUE(s.focus.visible());
    EXPECT_EQ(s.clicks.size(), 1u);
}

TEST(UiFocus, SkipsWhatCannotBePressed) {
    FocusScene s;
    s.Named("B").interactable = false;
    s.Named("C").navigable = false;
    s.Tap(kRight);
    s.Tap(kRight);
    EXPECT_EQ(s.Focused(), "A");  // B is switched off and C takes no focus
    s.Named("B").interactable = true;
    s.Tap(kRight);
    EXPECT_EQ(s.Focused(), "B");
}

TEST(UiFocus, AWindowOpenedOverTheFocusTakesItAndGivesItBackWhenClosed) {
    FocusScene s;
    s.Tap(kRight);
    s.Tap(kRight);
    EXPECT_EQ(s.Focused(), "B");
    EXPECT_FALSE(s.focus.Back());  // nothing cancels on the title

    s.windowCanvas.SetActive(true);
    EXPECT_EQ(s.Focused(), "Yes");  // the window's top-left; the title behind it is out of reach
    s.Tap(kUp);
    EXPECT_EQ(s.Focused(), "Yes");
    s.Tap(kRight);
    EXPECT_EQ(s.Focused(), "Close");

    s.clicks.clear();
    EXPECT_TRUE(s.focus.Back());
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Close"});
    s.windowCanvas.SetActive(false);
    EXPECT_EQ(s.Focused(), "B");

    s.scene.Destroy(s.root);  // the whole title goes
    s.scene.Frame(kFrame);
    EXPECT_EQ(s.Focused(), "");
    EXPECT_FALSE(s.focus.Submit());
}

TEST(UiFocus, AWindowOnTheSameCanvasGivesTheFocusBackToItsOpenerNotToTheNearestButton) {
    FocusScene s;
    SceneObject& popup = s.Box("Popup", s.root, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    popup.AddComponent<UiImage>();  // its shade
    s.Button("Ok", popup, {0, 0});  // where Wide is, behind it
    popup.SetActive(false);
    s.Tap(kRight);
    s.Tap(kRight);
    popup.SetActive(true);
    EXPECT_EQ(s.Focused(), "Ok");
    popup.SetActive(false);
    EXPECT_EQ(s.Focused(), "B");
}

TEST(UiFocus, AButtonHiddenUnderTheFocusHandsItToTheNearestOneLeft) {
    FocusScene s;
    s.Tap(kRight);
    s.Tap(kRight);
    s.Tap(kRight);
    EXPECT_EQ(s.Focused(), "C");
    s.Named("C").sceneObject().SetActive(false);
    EXPECT_EQ(s.Focused(), "B");
}

TEST(UiFocus, ASliderAcrossTakesLeftAndRightAsStepsInTheDirectionItIsDrawn) {
    UiScene s;
    auto make = [&](const char* name, Vec2 at, UiSlider::Direction direction) -> UiSlider& {
        UiSlider& slider = s.Image(name, s.root, at, {600, 80}).sceneObject().AddComponent<UiSlider>();
        slider.direction = direction;
        return slider;
    };
    UiSlider& volume = make("Volume", {0, 200}, UiSlider::Direction::LeftToRight);
    UiSlider& depth = make("Depth", {0, 0}, UiSlider::Direction::RightToLeft);
    depth.minValue = -20;
    depth.maxValue = -10;
    depth.wholeNumbers = true;
    s.scene.FinishLoading();
    volume.SetValue(0.5f);
    depth.SetValue(-15);
    UiFocus& focus = s.ui.focus();
    auto tap = [&](Vec2 d) {
        focus.Steer(d, kFrame);
        focus.Steer({0, 0}, kFrame);
    };
    tap(kRight);  // shows the focus on the top slider
    tap(kRight);
    EXPECT_FLOAT_EQ(volume.value(), 0.6f);
    tap(kLeft);
    tap(kLeft);
    EXPECT_FLOAT_EQ(volume.value(), 0.4f);
    tap(kDown);
    EXPECT_EQ(focus.Current(), &depth);
    tap(kRight);  // drawn from the right: towards the right is towards the minimum
    EXPECT_FLOAT_EQ(depth.value(), -16);
    EXPECT_FALSE(focus.Submit());  // a slider takes no press

    // Held, the slider runs: one step now, one after the delay, then one each interval.
    focus.Steer(kLeft, kFrame);
    for (float t = 0; t < UiFocus::kRepeatDelay + 2.5f * UiFocus::kRepeatInterval; t += kFrame)
        focus.Steer(kLeft, kFrame);
    EXPECT_FLOAT_EQ(depth.value(), -12);
}

TEST(UiFocus, TheMarkCoversTheFocusedWidgetWithItsPaddingOnlyWhileTheFocusShows) {
    FocusScene s;
    SceneObject& markCanvas = s.MakeCanvas("MarkCanvas", 100);
    SceneObject& mark = s.Box("Mark", markCanvas, {0, 0}, {10, 10});
    s.focus.SetIndicator(mark.GetComponent<RectTransform>(), 10);
    EXPECT_FALSE(mark.activeSelf());
    s.Tap(kDown);
    s.Tap(kDown);
    s.focus.Follow();
    ASSERT_TRUE(mark.activeSelf());
    const auto* rt = mark.GetComponent<RectTransform>();
    EXPECT_NEAR(rt->anchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(rt->anchoredPosition().y, 0, 0.01f);
    EXPECT_NEAR(rt->size().x, 820, 0.01f);
    EXPECT_NEAR(rt->size().y, 120, 0.01f);
    s.focus.Hide();
    s.focus.Follow();
    EXPECT_FALSE(mark.activeSelf());
}

// --- The menus' commands, and one frame of them through MenuNavigation ---

SDL_Event KeyDown(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event PadDown(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = SDL_PRESSED;
    return e;
}

TEST(MenuCommands, KeysAndPadButtonsMapToSubmitBackAndPause) {
    Input::Reset();
    struct Case {
        SDL_Event event;
        bool submit, back, pause;
    };
    for (const Case& c :
         {Case{KeyDown(SDLK_RETURN), true, false, false}, Case{KeyDown(SDLK_SPACE), true, false, false},
          Case{PadDown(SDL_CONTROLLER_BUTTON_A), true, false, false},
          Case{KeyDown(SDLK_ESCAPE), false, true, true}, Case{KeyDown(SDLK_AC_BACK), false, true, true},
          Case{PadDown(SDL_CONTROLLER_BUTTON_B), false, true, false},
          Case{PadDown(SDL_CONTROLLER_BUTTON_BACK), false, true, false},
          Case{PadDown(SDL_CONTROLLER_BUTTON_START), false, false, true}}) {
        Input::BeginFrame();
        engine::InputFeed::HandleEvent(c.event);
        EXPECT_EQ(Input::GetCommandDown(Command::Submit), c.submit) << c.event.type;
        EXPECT_EQ(Input::GetCommandDown(Command::Back), c.back) << c.event.type;
        EXPECT_EQ(Input::GetCommandDown(Command::Pause), c.pause) << c.event.type;
    }
    Input::UseCommand(Command::Pause);  // used: not pressed for the rest of the frame
    EXPECT_FALSE(Input::GetCommandDown(Command::Pause));
    Input::BeginFrame();
    Input::Reset();
}

TEST(MenuCommands, AnArrowTappedWithinOneFrameStillMovesTheFocusOnce) {
    FocusScene s;
    Input::Reset();
    auto tap = [&](SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        Input::BeginFrame();
        engine::InputFeed::HandleEvent(e);
        e.type = SDL_KEYUP;
        engine::InputFeed::HandleEvent(e);
        MenuNavigation::Step(s.ui, kFrame);
    };
    tap(SDL_SCANCODE_RIGHT);  // shows the focus
    tap(SDL_SCANCODE_RIGHT);
    tap(SDL_SCANCODE_D);  // D is where the right arrow's twin sits
    EXPECT_EQ(s.Focused(), "C");
    Input::Reset();
}

TEST(MenuCommands, EscThatClosedAWindowOpensNoPauseAndOneThatClosedNothingDoes) {
    FocusScene s;
    Input::Reset();
    s.windowCanvas.SetActive(true);
    Input::BeginFrame();
    engine::InputFeed::HandleEvent(KeyDown(SDLK_ESCAPE));
    MenuNavigation::Step(s.ui, kFrame);
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Close"});
    EXPECT_FALSE(Input::GetCommandDown(Command::Pause));

    s.windowCanvas.SetActive(false);
    Input::BeginFrame();
    engine::InputFeed::HandleEvent(KeyDown(SDLK_ESCAPE));
    MenuNavigation::Step(s.ui, kFrame);
    EXPECT_TRUE(Input::GetCommandDown(Command::Pause));
    Input::Reset();
}

}  // namespace
}  // namespace engine
