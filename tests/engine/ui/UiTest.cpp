// The UI toolkit: canvas scaling, anchored layout, press routing, buttons, sliders, the floating
// joystick, number formats, and images and text drawn onto an offscreen target.
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppEvents.h"
#include "engine/app/EventPump.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTextureCache.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "UiScene.h"

namespace engine {
namespace {

// Middle of a 1080x1920 screen, in pixels. The tests that press here set no viewport and use the
// scene's own, where one canvas unit is one pixel, so this point is the canvas origin, where a box
// placed at {0, 0} has its centre.
constexpr Vec2 kCentre{540, 960};

// The scale is 2 to the power of a blend of two logarithms, log2(width / 1080) and log2(height /
// 1920), with the match value as the weight of the height. For 1080x960 at 0.5 the logarithms are
// 0 and -1, the blend is -0.5 and the scale 0.7071; a plain average of the ratios would give 0.75.
TEST(CanvasScaler, BlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 viewport;
        float match;
        float scale;
    };
    // The last row has no width, whose logarithm would be minus infinity; the scaler must answer 1
    // there, so that nothing later divides by a zero scale.
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},
        {{540, 960}, 1, 0.5f},
        {{1080, 960}, 0, 1},
        {{1080, 960}, 1, 0.5f},
        {{1080, 960}, 0.5f, 0.7071068f},
        {{2160, 1920}, 0.5f, 1.4142136f},
        {{1080, 1920}, 0.3f, 1},
        {{0, 960}, 0, 1},
    };
    for (const Case& c : cases) {
        CanvasScaler scaler;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.viewport), c.scale, 1e-5f)
            << c.viewport.x << "x" << c.viewport.y << " match " << c.match;
    }
}

// Canvas units start at the middle with y up, screen pixels at the top left with y down. For x =
// 280: take off the bar (270), divide by the scale of 0.5 (540), take off half the canvas width
// (540), and 0 is left. The way back adds the bar last: (540 + 540) * 0.5 + 10 = 550.
TEST(Canvas, MapsScreenPointsThroughTheLetterboxedViewport) {
    UiScene s;
    s.ui.SetViewport({10, 0, 540, 960});  // a bar of 10 pixels on the left
    const Canvas& canvas = *s.root.GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    EXPECT_EQ(canvas.size(), (Vec2{1080, 1920}));
    EXPECT_EQ(canvas.ScreenToCanvas({280, 480}), (Vec2{0, 0}));
    EXPECT_EQ(canvas.ScreenToCanvas({10, 0}), (Vec2{-540, 960}));
    EXPECT_EQ(canvas.CanvasToScreen({540, -960}), (Vec2{550, 960}));
}

TEST(RectTransform, PlacesRectanglesByAnchorsPivotAndParent) {
    UiScene s;
    s.ui.SetViewport({0, 0, 540, 960});  // half scale: canvas units are half a pixel
    // The arguments after the parent are the anchored position, the size and the two anchors. With
    // both anchors and the pivot at the parent's top right, {-40, -40} is the gap between the two
    // corners.
    SceneObject& corner = s.Box("Corner", s.root, {-40, -40}, {400, 80}, {1, 1}, {1, 1});
    corner.GetComponent<RectTransform>()->pivot = {1, 1};
    // Stretched anchors make the size a difference from the parent's: 1080 - 100 by 1920 - 200
    // units, or 490x860 pixels, centred with margins of 25 and 50 pixels.
    SceneObject& panel = s.Box("Panel", s.root, {0, 0}, {-100, -200}, {0, 0}, {1, 1});
    SceneObject& inPanel = s.Box("InPanel", panel, {10, 20}, {50, 50}, {0, 0}, {0, 0});
    inPanel.GetComponent<RectTransform>()->pivot = {0, 0};
    SceneObject& centred = s.Box("Centred", s.root, {100, 50}, {200, 100});
    s.scene.FinishLoading();

    struct Case {
        SceneObject* object;
        Vec2 topLeftPx;
        Vec2 sizePx;
    };
    // Expected values are screen pixels with y down. For the box in the panel: the panel's bottom
    // edge is at 960 - 50 = 910, the box starts 20 units (10 pixels) above it and is 25 pixels
    // high, so its top is at 875.
    const Case cases[] = {
        {&corner, {(1080 - 40 - 400) / 2.0f, 40 / 2.0f}, {200, 40}},
        {&panel, {25, 50}, {490, 860}},
        {&inPanel, {25 + 5, 960 - 50 - 10 - 25}, {25, 25}},
        {&centred, {270 + 0, 480 - 50}, {100, 50}},
    };
    for (const Case& c : cases) {
        const auto& rt = *c.object->GetComponent<RectTransform>();
        RectF r = rt.rect();
        // The local rectangle has y up, so its top edge is r.y + r.h, while on the screen the
        // bottom edge has the larger y. That is why the height below is bottom minus top.
        Vec2 topLeft = rt.LocalToScreen({r.x, r.y + r.h});
        Vec2 bottomRight = rt.LocalToScreen({r.x + r.w, r.y});
        EXPECT_NEAR(topLeft.x, c.topLeftPx.x, 1e-3f) << c.object->name;
        EXPECT_NEAR(topLeft.y, c.topLeftPx.y, 1e-3f) << c.object->name;
        EXPECT_NEAR(bottomRight.x - topLeft.x, c.sizePx.x, 1e-3f) << c.object->name;
        EXPECT_NEAR(bottomRight.y - topLeft.y, c.sizePx.y, 1e-3f) << c.object->name;
    }

    // A move through the transform becomes the new anchored position and survives a re-layout.
    centred.SetPosition(centred.position() + Vec3{30, 0, 0});
    s.ui.Layout();
    // The position is in canvas units, not pixels: 100 + 30 gives 130 although the viewport is at
    // half scale.
    EXPECT_EQ(centred.GetComponent<RectTransform>()->anchoredPosition(), (Vec2{130, 50}));
}

// Both buttons cover the centre of the screen, and each case changes the scene before one tap
// there. The expected list holds the names of the buttons that clicked; an empty list means the
// press was taken by something that does not click, not that it fell through to the button behind.
TEST(UiRouting, TheTopmostGraphicUnderThePressTakesIt) {
    struct Case {
        const char* what;
        std::function<void(UiScene&, UiButton& back, UiButton& front)> setup;
        std::vector<std::string> clicks;
    };
    // What a setup adds to the root comes after both buttons and so lies on top of them. The first
    // panel is fully transparent and still blocks: whether a graphic takes a press depends on its
    // being active, enabled and a raycast target, not on its colour.
    const Case cases[] = {
        {"later sibling is on top", [](UiScene&, UiButton&, UiButton&) {}, {"Front"}},
        {"full-screen panel blocks",
         [](UiScene& s, UiButton&, UiButton&) { s.Panel("Panel", s.root).color = Color::Clear(); },
         {}},
        {"inactive panel does not block",
         [](UiScene& s, UiButton&, UiButton&) { s.Panel("Panel", s.root).sceneObject().SetActive(false); },
         {"Front"}},
        {"panel that is no raycast target does not block",
         [](UiScene& s, UiButton&, UiButton&) { s.Panel("Panel", s.root).raycastTarget = false; },
         {"Front"}},
        {"not interactable swallows the press",
         [](UiScene&, UiButton&, UiButton& f) { f.interactable = false; },
         {}},
        {"inactive front lets the back take it",
         [](UiScene&, UiButton&, UiButton& f) { f.sceneObject().SetActive(false); },
         {"Back"}},
        {"disabled graphic lets the back take it",
         [](UiScene&, UiButton&, UiButton& f) { f.sceneObject().GetComponent<UiImage>()->SetEnabled(false); },
         {"Back"}},
        {"a label on the button passes the press to it",
         [](UiScene& s, UiButton&, UiButton& f) {
             // The label is hit first but has no button of its own, so the press must climb to the
             // parent that has one. Without that climb, text that is a raycast target would make
             // its button dead.
             s.Box("Label", f.sceneObject(), {0, 0}, {200, 100}).AddComponent<UiText>().raycastTarget = true;
         },
         {"Front"}},
        {"higher sort order canvas wins",
         [](UiScene& s, UiButton&, UiButton&) { s.Button("Overlay", s.MakeCanvas("Top", 5)); },
         {"Overlay"}},
        {"lower sort order canvas loses",
         [](UiScene& s, UiButton&, UiButton&) { s.Button("Under", s.MakeCanvas("Bottom", -5)); },
         {"Front"}},
    };
    for (const Case& c : cases) {
        UiScene s;
        UiButton& back = s.Button("Back", s.root);
        UiButton& front = s.Button("Front", s.root);
        // The setup runs before loading finishes, so the objects it adds go through the same start
        // as the buttons.
        c.setup(s, back, front);
        s.scene.FinishLoading();
        s.Tap(kCentre);
        EXPECT_EQ(s.clicks, c.clicks) << c.what;
    }
}

// A click needs the press and the release over the same button; either one alone must leave the
// click list empty. The tint follows the hold and has to return to normal even when the release
// brings no click.
TEST(UiButton, ClicksOnlyWhenReleasedOverItAndTintsWhileHeld) {
    UiScene s;
    UiButton& button = s.Button("Ok", s.root);
    s.scene.FinishLoading();
    const UiImage& image = *button.sceneObject().GetComponent<UiImage>();

    s.ui.PointerDown(kCentre);
    EXPECT_EQ(image.stateTint, button.pressedColor);
    s.ui.PointerDrag({0, 0});
    s.ui.PointerUp({0, 0});  // dragged off: no click
    EXPECT_TRUE(s.clicks.empty());
    // The release happened outside the button, so the tint has to be undone by the end of the
    // press and not by a click.
    EXPECT_EQ(image.stateTint, button.normalColor);

    s.ui.PointerDown({0, 0});  // began elsewhere, released over it: no click
    s.ui.PointerUp(kCentre);
    EXPECT_TRUE(s.clicks.empty());

    s.Tap(kCentre + Vec2{90, 40});  // inside, near the corner
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Ok"}));
}

// The lookup goes by name and needs no pointer position. The return value tells whether a click
// was made, and the click list at the end shows that the three refused names had no side effect.
TEST(UiSystem, ClickButtonFindsAnActiveInteractableButtonByName) {
    UiScene s;
    s.Button("Hidden", s.root).sceneObject().SetActive(false);
    s.Button("Locked", s.root).interactable = false;
    s.Button("Start", s.root);
    s.scene.FinishLoading();
    EXPECT_TRUE(s.ui.ClickButton("Start"));
    EXPECT_FALSE(s.ui.ClickButton("Hidden"));
    EXPECT_FALSE(s.ui.ClickButton("Locked"));
    EXPECT_FALSE(s.ui.ClickButton("Nothing"));
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Start"}));
}

// SDL can follow a touch with a made-up mouse event marked SDL_TOUCH_MOUSEID. Were that echo taken
// as a press too, one tap would count twice.
TEST(UiSystem, TouchBehavesAsTheMouseAndTheMouseEchoOfATouchIsIgnored) {
    UiScene s;
    s.Button("Ok", s.root);
    s.scene.FinishLoading();
    SDL_Event down{}, up{}, echo{};
    down.type = SDL_FINGERDOWN;
    // Finger positions are fractions of the window, so 0.5 and 0.5 is the same point as the echo's
    // 540, 960.
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.5f;
    up = down;
    up.type = SDL_FINGERUP;
    echo.type = SDL_MOUSEBUTTONDOWN;
    echo.button.which = SDL_TOUCH_MOUSEID;
    echo.button.button = SDL_BUTTON_LEFT;
    echo.button.x = 540;
    echo.button.y = 960;

    EXPECT_TRUE(s.ui.HandleEvent(down));
    EXPECT_FALSE(s.ui.HandleEvent(echo));
    EXPECT_TRUE(s.ui.HandleEvent(up));
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Ok"}));

    // The false result is how a caller learns that the UI did not use the event.
    SDL_Event miss = down;
    miss.tfinger.x = 0.01f;  // nothing there: the world gets it
    EXPECT_FALSE(s.ui.HandleEvent(miss));
}

// One thumb on the stick in the lower half, the other on a button above it: each keeps its own
// press; a second finger on the held stick does not take it over.
TEST(UiSystem, SeveralFingersSteerAndPressButtonsAtOnce) {
    UiScene s;
    s.ui.SetViewport({0, 0, 540, 960});
    // Anchors from {0, 0} to {1, 0.5} with no extra size cover the lower half of the screen, y
    // from 480 to 960. The button at y = 330 lies outside it, so the two do not compete for a
    // press.
    SceneObject& area = s.Box("StickArea", s.root, {0, 0}, {0, 0}, {0, 0}, {1, 0.5f});
    area.AddComponent<UiImage>().color = Color::Clear();
    auto& stick = area.AddComponent<FloatingJoystick>();
    SceneObject& bg = s.Box("Background", area, {0, 0}, {200, 200});
    // The stick's pictures are no raycast targets, so a finger landing on them still presses the
    // area beneath, which carries the joystick.
    bg.AddComponent<UiImage>().raycastTarget = false;
    SceneObject& knob = s.Box("Knob", bg, {0, 0}, {80, 80});
    knob.AddComponent<UiImage>().raycastTarget = false;
    stick.background = bg.GetComponent<RectTransform>();
    stick.handle = knob.GetComponent<RectTransform>();
    s.Button("Pause", s.root, {0, 300});  // screen (270, 330)
    s.scene.FinishLoading();
    s.scene.Frame(1.0f / 60);

    // Builds a touch event from a pixel position by dividing by the 540x960 viewport, since SDL
    // reports fractions. The finger id is what ties a motion or a release to its own press.
    auto finger = [](Uint32 type, long long id, Vec2 px) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = px.x / 540;
        e.tfinger.y = px.y / 960;
        return e;
    };
    const Vec2 thumb{100, 800};
    EXPECT_TRUE(s.ui.HandleEvent(finger(SDL_FINGERDOWN, 7, thumb)));
    // The background is 200 units wide, so its radius is 100 units or 50 pixels at half scale, and
    // a drag of 25 pixels reads 0.5.
    EXPECT_TRUE(s.ui.HandleEvent(finger(SDL_FINGERMOTION, 7, thumb + Vec2{25, 0})));
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-3f);

    // A second finger on the stick's area is swallowed; the stick stays with the first.
    EXPECT_TRUE(s.ui.HandleEvent(finger(SDL_FINGERDOWN, 8, {400, 700})));
    // Fifty pixels up is a whole radius: if this finger steered, the vertical axis would leave 0.
    // Its release must not reset the stick either, which the two checks after it confirm.
    EXPECT_TRUE(s.ui.HandleEvent(finger(SDL_FINGERMOTION, 8, {400, 650})));
    EXPECT_TRUE(s.ui.HandleEvent(finger(SDL_FINGERUP, 8, {400, 650})));
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-3f);
    EXPECT_NEAR(stick.Vertical(), 0, 1e-3f);

    // A third taps the button while the thumb still steers.
    EXPECT_TRUE(s.ui.HandleEvent(finger(SDL_FINGERDOWN, 9, {270, 330})));
    EXPECT_TRUE(s.ui.HandleEvent(finger(SDL_FINGERUP, 9, {270, 330})));
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"Pause"}));
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-3f);
    // One finger has gone up and another is still down, so the held state must count the presses
    // instead of following the last event.
    EXPECT_TRUE(s.ui.pointerHeld());

    EXPECT_TRUE(s.ui.HandleEvent(finger(SDL_FINGERUP, 7, thumb)));
    EXPECT_EQ(stick.Direction(), (Vec2{0, 0}));
    EXPECT_FALSE(s.ui.pointerHeld());
    EXPECT_FALSE(s.ui.HandleEvent(finger(SDL_FINGERUP, 7, thumb)));  // already up: not the UI's
}

// One slider runs through the whole table, so the order of the rows matters: a row is heard only
// if its result differs from the row before it.
TEST(UiSlider, ClampsRoundsAndNotifiesOnlyOnChange) {
    UiScene s;
    SceneObject& o = s.Box("Volume", s.root, {0, 0}, {1000, 50});
    o.AddComponent<UiImage>();
    auto& slider = o.AddComponent<UiSlider>();
    SceneObject& fill = s.Box("Fill", o, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.maxValue = 10;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    s.scene.FinishLoading();

    struct Case {
        bool whole;
        float set;
        float value;
    };
    // The third and fourth rows both end at 10, and the second of them must stay silent. NAN
    // compares false with everything and could slip through a clamp, so the slider has to turn it
    // into the minimum, 0.
    const Case cases[] = {{false, 2.5f, 2.5f}, {false, -3, 0},  {false, 12, 10}, {false, 10, 10},
                          {true, 3.4f, 3},     {true, 3.6f, 4}, {true, 99, 10},  {true, NAN, 0}};
    for (const Case& c : cases) {
        slider.wholeNumbers = c.whole;
        slider.SetValue(c.set);
        EXPECT_EQ(slider.value(), c.value) << c.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 0, 10, 3, 4, 10, 0}));  // no repeat for 10 -> 10
    // The quiet setter skips the listeners but not the picture: the fill's right anchor is the
    // value's share of the range, 5 / 10 = 0.5.
    slider.SetValueWithoutNotify(5);
    EXPECT_EQ(heard.size(), 7u);
    EXPECT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 0.5f);

    // Pressing and dragging along the rectangle (x from 40 to 1040 on screen).
    slider.wholeNumbers = false;
    s.ui.PointerDown({40, 960});
    EXPECT_EQ(slider.value(), 0);
    // The value is the share of the width covered: (790 - 40) / 1000 * 10 = 7.5. The y of 2000 is
    // far off the slider, yet the drag goes on, because the slider keeps the press it took.
    s.ui.PointerDrag({790, 2000});  // the drag counts along the slider only
    EXPECT_FLOAT_EQ(slider.value(), 7.5f);
    s.ui.PointerDrag({5000, 960});  // far beyond the end
    EXPECT_EQ(slider.value(), 10);
    s.ui.PointerUp({5000, 960});
    EXPECT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 1);
}

TEST(FloatingJoystick, AppearsAtThePressFollowsTheDragAndResets) {
    struct Case {
        const char* what;
        bool snapX, snapY;
        Vec2 dragPx;  // from the press point, screen pixels (y down)
        // Expected axes, with y up: a drag towards the top of the screen, negative in pixels,
        // gives a positive vertical value.
        Vec2 output;
        // A share of the radius, not pixels. The default of 0 leaves the rows that do not name it
        // without a dead zone.
        float deadZone = 0;
    };
    // Half scale: the 200-unit background gives a 100-unit radius of 50 screen pixels.
    const Case cases[] = {
        {"half right", false, false, {25, 0}, {0.5f, 0}},
        {"up", false, false, {0, -40}, {0, 0.8f}},
        {"beyond the radius clamps to length 1", false, false, {300, -300}, {0.7071068f, 0.7071068f}},
        {"far left clamps to -1", false, false, {-500, 0}, {-1, 0}},
        {"snapped diagonal", true, true, {20, -12}, {1, 1}},
        {"snapped near horizontal", true, true, {20, -3}, {1, 0}},
        {"snapped near vertical", true, true, {-3, 20}, {0, -1}},
        {"snapping one axis only", true, false, {20, -12}, {1, 0.24f}},
        {"a tiny drag inside the dead zone", false, false, {9, 0}, {0, 0}, 0.2f},
        {"just past the dead zone", false, false, {0, 11}, {0, -0.22f}, 0.2f},
    };
    for (const Case& c : cases) {
        UiScene s;
        s.ui.SetViewport({0, 0, 540, 960});
        UiImage& area = s.Panel("StickArea", s.root);
        area.color = Color::Clear();
        auto& stick = area.sceneObject().AddComponent<FloatingJoystick>();
        SceneObject& bg = s.Box("Background", area.sceneObject(), {0, 0}, {200, 200});
        bg.AddComponent<UiImage>().raycastTarget = false;
        SceneObject& knob = s.Box("Knob", bg, {0, 0}, {80, 80});
        knob.AddComponent<UiImage>().raycastTarget = false;
        stick.background = bg.GetComponent<RectTransform>();
        stick.handle = knob.GetComponent<RectTransform>();
        stick.snapX = c.snapX;
        stick.snapY = c.snapY;
        stick.deadZone = c.deadZone;
        s.scene.FinishLoading();
        // A frame has to run before the press: by its end the joystick has hidden its background,
        // which was created active.
        s.scene.Frame(1.0f / 60);
        EXPECT_FALSE(bg.activeSelf()) << c.what;

        const Vec2 press{100, 700};
        s.ui.PointerDown(press);
        EXPECT_TRUE(bg.activeSelf()) << c.what;
        // The background's own origin must land on the press point, since the drag is measured
        // from there. The press alone gives no direction.
        EXPECT_TRUE(NearlyEqual(bg.GetComponent<RectTransform>()->LocalToScreen({0, 0}), press)) << c.what;
        EXPECT_EQ(stick.Direction(), (Vec2{0, 0})) << c.what;
        s.ui.PointerDrag(press + c.dragPx);
        EXPECT_NEAR(stick.Horizontal(), c.output.x, 1e-4f) << c.what;
        EXPECT_NEAR(stick.Vertical(), c.output.y, 1e-4f) << c.what;
        Vec2 knobOffset = knob.GetComponent<RectTransform>()->LocalToScreen({0, 0}) - press;
        // For the row that drags 500 pixels left this shows that the knob is clamped as the output
        // is. The small excess over 50 allows for float rounding.
        EXPECT_LE(Length(knobOffset), 50.001f) << c.what;  // the knob stays within the radius

        s.ui.PointerUp(press + c.dragPx);
        EXPECT_EQ(stick.Direction(), (Vec2{0, 0})) << c.what;
        EXPECT_FALSE(bg.activeSelf()) << c.what;
    }
}

// A press held when the window loses focus is let go elsewhere: the stick must not stay pushed,
// keys must not stay held, and a button under the finger must not click.
TEST(FloatingJoystick, LosingTheWindowsFocusLetsGoOfTheStickTheKeysAndThePress) {
    // SDL_PushEvent needs SDL's event queue, which does not exist until this subsystem is started.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    UiScene s;
    UiImage& area = s.Panel("StickArea", s.root);
    auto& stick = area.sceneObject().AddComponent<FloatingJoystick>();
    SceneObject& bg = s.Box("Background", area.sceneObject(), {0, 0}, {200, 200});
    stick.background = bg.GetComponent<RectTransform>();
    s.scene.FinishLoading();
    s.scene.Frame(1.0f / 60);

    // In the first pass the button is inactive and the press reaches the stick's full-screen area;
    // in the second the button lies on top and takes it. Both holders must let go on the same
    // event.
    for (bool onAButton : {false, true}) {
        UiButton& button = s.Button("Ok", s.root);
        button.sceneObject().SetActive(onAButton);
        s.ui.PointerDown(kCentre);
        s.ui.PointerDrag(kCentre + Vec2{100, 0});
        Input::SetKey(Key::Up, true);
        // Checks that the key is really held before the focus goes, otherwise the zero expected
        // below would prove nothing.
        ASSERT_NE(Input::GetAxisRaw("Vertical"), 0);

        SDL_Event lost{};
        lost.type = SDL_WINDOWEVENT;
        lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&lost);
        // The event goes through the real queue and pump, so this covers the whole path from SDL
        // to the pointer state and the keys.
        EventPump::Drain(s.ui);
        EXPECT_FALSE(s.ui.pointerHeld());
        EXPECT_EQ(stick.Direction(), (Vec2{0, 0}));
        EXPECT_FALSE(bg.activeSelf());
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
        // Losing the focus ends the press without a release, so the button held in the second pass
        // gets no click.
        EXPECT_TRUE(s.clicks.empty());
        s.scene.Destroy(button.sceneObject());
        s.scene.Frame(1.0f / 60);
    }
    // Input and AppEvents are reached through static calls and outlive this scene, so what is left
    // in them would leak into later tests.
    Input::Reset();
    AppEvents::Reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(NumberFormat, WritesTheGamesFormats) {
    // The capture must exist before the table: the formats are written while the table is built,
    // and the warning checked at the end is logged there.
    LogCapture log;
    struct Case {
        std::string written;
        std::string expected;
    };
    // General keeps seven significant digits and turns to an exponent from 1E+07 up, so 12345678
    // becomes 1.234568E+07. Negative zero loses its sign. Padding is a minimum width that does not
    // count the minus sign and never cuts digits. LLONG_MIN is the edge case, as its positive
    // counterpart does not fit in a long long.
    const Case cases[] = {
        {NumberFormat::General(0), "0"},
        {NumberFormat::General(-0.0), "0"},
        {NumberFormat::General(7), "7"},
        {NumberFormat::General(9999999), "9999999"},
        {NumberFormat::General(10000000), "1E+07"},
        {NumberFormat::General(12345678), "1.234568E+07"},
        {NumberFormat::General(2147483647), "2.147484E+09"},
        {NumberFormat::General(12.5), "12.5"},
        {NumberFormat::General(0.00001), "1E-05"},
        {NumberFormat::TwoDigits(7), "07"},
        {NumberFormat::TwoDigits(0), "00"},
        {NumberFormat::TwoDigits(123), "123"},
        {NumberFormat::SixDigits(12), "000012"},
        {NumberFormat::SixDigits(1234567), "1234567"},
        {NumberFormat::SixDigits(-5), "-000005"},
        {NumberFormat::ZeroPadded(LLONG_MIN, 2), "-9223372036854775808"},
        {NumberFormat::Plain(42), "42"},
        {NumberFormat::Pattern(12, "000000"), "000012"},
        {NumberFormat::Pattern(42, ""), "42"},
        {NumberFormat::Pattern(42, "#,##0"), "42"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, c.expected);
    EXPECT_TRUE(log.Contains("unsupported number format '#,##0', written plain", LogLevel::Warning));
}

TEST(UiFonts, PicksTheJapaneseFontForEastAsianText) {
    // The second argument asks for bold, and the text decides between the two families. Characters
    // outside ASCII are not enough to change family, as the dash and the accents show.
    EXPECT_EQ(PickFontFace("Start", false), FontFace::Sans);
    EXPECT_EQ(PickFontFace("Lv 5 \xe2\x80\x94 \xc3\xa9t\xc3\xa9", true),
              FontFace::SansBold);  // em dash, accents
    // One face serves the whole string, so a few East Asian characters move the Latin letters
    // before them to the Japanese font too.
    EXPECT_EQ(PickFontFace("Lv \xe3\x82\xb9\xe3\x82\xbf\xe3\x83\xbc\xe3\x83\x88", false), FontFace::Japanese);
    EXPECT_EQ(PickFontFace("\xef\xbc\x91", true), FontFace::JapaneseBold);  // a full-width digit
}

// No renderer is set in this test, so measuring must work from the fonts alone, without making a
// texture.
TEST(UiText, MeasuresWithoutARenderer) {
    UiScene s;
    auto& label = s.Box("Label", s.root, {0, 0}, {400, 80}).AddComponent<UiText>();
    s.scene.FinishLoading();
    label.text = "Start";
    label.fontSize = 40;
    Vec2 word = label.preferredSize();
    EXPECT_GT(word.x, 40);
    EXPECT_GT(word.y, 40);
    label.text = "Start Start";
    // More than twice the width, because the space between the words counts as well.
    EXPECT_GT(label.preferredSize().x, 2 * word.x);
    label.text = "Start\nStart";
    // With a line break the width is that of the widest line, and the height grows by nearly a
    // whole line.
    EXPECT_NEAR(label.preferredSize().x, word.x, 1);
    EXPECT_GT(label.preferredSize().y, 1.8f * word.y);
    label.text = "\xe3\x82\xb9\xe3\x82\xbf\xe3\x83\xbc\xe3\x83\x88";  // Japanese, in the other font
    EXPECT_GT(label.preferredSize().x, 100);
}

// Drawing onto a 90x160 offscreen target: the canvas is 1080x1920 at 1/12 scale.
class UiDrawTest : public ::testing::Test {
protected:
    // Declared before the scene, so it is destroyed after it: the UI holds a plain pointer to this
    // renderer. It may come back null, which is why each test asserts it before use.
    std::unique_ptr<Renderer> renderer = Renderer::CreateOffscreen(90, 160);
    UiScene s;

    RgbaImage DrawFrame() {
        // The black ground makes pixels that nothing was drawn on read as unlit, which Lit and
        // LitShare depend on.
        renderer->BeginFrame(Color::Black());
        s.ui.Draw();
        renderer->EndFrame();
        return renderer->CapturedFrame();
    }
    // One channel is enough because these tests tell white from black; the threshold is half of
    // the range.
    static bool Lit(const RgbaImage& image, int x, int y) { return image.At(x, y).r > 127; }
    static float LitShare(const RgbaImage& image) {
        int lit = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                lit += Lit(image, x, y);
        return static_cast<float>(lit) / (image.Width() * image.Height());
    }
    Sprite WhiteSprite() {
        RgbaImage white(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                white.Set(x, y, Rgba8{255, 255, 255, 255});
        Sprite sprite;
        sprite.texture = renderer->CreateTexture(white);
        sprite.source = {0, 0, 4, 4};
        return sprite;
    }
};

TEST_F(UiDrawTest, FilledImageDrawsItsFraction) {
    ASSERT_TRUE(renderer);
    s.ui.SetRenderer(renderer.get());
    UiImage& image = s.Panel("Gauge", s.root);
    s.scene.FinishLoading();
    using M = UiImage::FillMethod;
    struct Case {
        const char* what;
        M method;
        // The edge the fill starts from, and its meaning depends on the method: 0 is left and 1
        // right for horizontal, 0 bottom and 1 top for vertical, 0 bottom and 2 top for radial.
        int origin;
        float amount;
        bool textured;
        // A quarter turn covers a quarter of the target, but an eighth covers more than an eighth.
        // The 45 degree ray from (45, 80) meets the left edge at y = 125 and cuts a triangle of 45
        // * 45 / 2 = 1012.5 from the quarter's 3600 pixels; the 2587.5 left of 14400 are 0.1797.
        float share;  // of the target: radial fill goes by angle, and the target is not square
        std::vector<std::pair<int, int>> lit, dark;
    };
    const Case cases[] = {
        {"horizontal from the left",
         M::Horizontal,
         0,
         0.25f,
         true,
         0.25f,
         {{5, 80}, {20, 5}},
         {{25, 80}, {80, 80}}},
        {"horizontal from the right", M::Horizontal, 1, 0.5f, false, 0.5f, {{50, 80}, {85, 5}}, {{40, 80}}},
        {"vertical from the bottom",
         M::Vertical,
         0,
         0.5f,
         true,
         0.5f,
         {{45, 85}, {5, 155}},
         {{45, 75}, {45, 5}}},
        {"vertical from the top",
         M::Vertical,
         1,
         0.3f,
         false,
         0.3f,
         {{45, 5}, {45, 40}},
         {{45, 60}, {45, 150}}},
        // Clockwise from the bottom: the bottom-left quarter first.
        {"radial quarter",
         M::Radial360,
         0,
         0.25f,
         true,
         0.25f,
         {{20, 140}, {40, 100}},
         {{70, 140}, {20, 20}, {70, 20}}},
        {"radial three quarters",
         M::Radial360,
         0,
         0.75f,
         false,
         0.75f,
         {{20, 140}, {20, 20}, {70, 20}},
         {{70, 140}}},
        {"radial eighth", M::Radial360, 0, 0.125f, true, 0.1797f, {{35, 150}}, {{5, 100}, {60, 150}}},
        {"radial from the top",
         M::Radial360,
         2,
         0.25f,
         true,
         0.25f,
         {{70, 20}},
         {{20, 20}, {70, 140}, {20, 140}}},
        {"empty", M::Horizontal, 0, 0, true, 0, {}, {{45, 80}}},
    };
    // One image serves the whole table, so each round must set every property again, or a value
    // from the row before would carry over.
    for (const Case& c : cases) {
        image.type = UiImage::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        // An empty sprite leaves the image without a texture, so the table covers plain coloured
        // fills as well as textured ones.
        image.sprite = c.textured ? WhiteSprite() : Sprite{};
        RgbaImage frame = DrawFrame();
        // The allowance of 0.02 is 288 of the 14400 pixels, enough for an edge that falls inside a
        // column: a quarter of 90 is 22.5.
        EXPECT_NEAR(LitShare(frame), c.share, 0.02f) << c.what;
        for (auto [x, y] : c.lit)
            EXPECT_TRUE(Lit(frame, x, y)) << c.what << " at " << x << "," << y;
        for (auto [x, y] : c.dark)
            EXPECT_FALSE(Lit(frame, x, y)) << c.what << " at " << x << "," << y;
    }
}

TEST_F(UiDrawTest, SlicedImageKeepsItsCorners) {
    ASSERT_TRUE(renderer);
    s.ui.SetRenderer(renderer.get());
    // A 3x3 sprite: a white ring around a black centre, sliced one pixel in from each edge.
    RgbaImage ring(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            ring.Set(x, y, (x == 1 && y == 1) ? Rgba8{0, 0, 0, 255} : Rgba8{255, 255, 255, 255});
    UiImage& panel = s.Panel("Window", s.root);
    panel.sprite.texture = renderer->CreateTexture(ring);
    panel.sprite.source = {0, 0, 3, 3};
    panel.type = UiImage::Type::Sliced;
    panel.border = {1, 1, 1, 1};
    panel.borderScale = 120;  // 10 output pixels at 1/12 scale
    s.scene.FinishLoading();
    RgbaImage frame = DrawFrame();
    // Points on the corners and in the middle of two edges, all within the 10 pixel rim.
    for (auto [x, y] : {std::pair{5, 5}, {84, 154}, {45, 5}, {5, 80}})
        EXPECT_TRUE(Lit(frame, x, y)) << x << "," << y;
    // The first and last points lie just inside the rim. Plain stretching would make the ring 30
    // pixels wide and about 53 high, and (11, 11) would then be lit.
    for (auto [x, y] : {std::pair{11, 11}, {45, 80}, {78, 148}})
        EXPECT_FALSE(Lit(frame, x, y)) << x << "," << y;
}

// A popup fading over a light ground: at a quarter of its opacity the rim still darkens the ground
// by half, so the letters keep their edge.
TEST_F(UiDrawTest, AFadingOutlinedTextKeepsADarkRimOnALightGround) {
    ASSERT_TRUE(renderer);
    s.ui.SetRenderer(renderer.get());
    UiImage& ground = s.Panel("Ground", s.root);
    ground.sprite = WhiteSprite();
    auto& label = s.Box("Label", s.root, {0, 0}, {0, 0}, {0, 0}, {1, 1}).AddComponent<UiText>();
    label.text = "HI";
    label.fontSize = 300;
    label.outline = true;
    label.outlineWidth = 24;  // 2 output pixels
    label.color = Color{1, 1, 1, 0.25f};
    s.scene.FinishLoading();
    const RgbaImage frame = DrawFrame();
    // The white ground reads 255 and white letters cannot darken it, so the lowest value found
    // belongs to the rim.
    int darkest = 255;
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            darkest = std::min<int>(darkest, frame.At(x, y).r);
    // A rim drawn at the text's own opacity of 0.25 would leave 255 * 0.75 = 191. Darkening by
    // half gives about 128, and the limit leaves some room above that.
    EXPECT_LE(darkest, 140);
}

TEST_F(UiDrawTest, TextIsPlacedByItsAlignmentAndRenderedOnce) {
    ASSERT_TRUE(renderer);
    s.ui.SetRenderer(renderer.get());
    auto& label = s.Box("Label", s.root, {0, 0}, {0, 0}, {0, 0}, {1, 1}).AddComponent<UiText>();
    label.text = "HI";
    label.fontSize = 300;  // 25 output pixels
    s.scene.FinishLoading();
    struct Case {
        TextAlign align;
        // Each range includes its first value and excludes its second.
        std::pair<int, int> litRegion[2];  // x range, y range holding lit pixels
    };
    const Case cases[] = {
        {TextAlign::UpperLeft, {{0, 40}, {0, 40}}},
        {TextAlign::MiddleCenter, {{25, 65}, {60, 100}}},
        {TextAlign::LowerRight, {{50, 90}, {120, 160}}},
    };
    for (const Case& c : cases) {
        label.alignment = c.align;
        DrawFrame();
        // The same text is drawn a second time and that frame is the one examined, so the check
        // also covers drawing from a texture that already exists.
        RgbaImage frame = DrawFrame();
        int inside = 0, outside = 0;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 90; ++x) {
                bool in = x >= c.litRegion[0].first && x < c.litRegion[0].second &&
                          y >= c.litRegion[1].first && y < c.litRegion[1].second;
                (in ? inside : outside) += Lit(frame, x, y);
            }
        }
        // Some pixels must be lit inside the region and none outside it; the first check alone
        // would pass for text that spills over.
        EXPECT_GT(inside, 30) << static_cast<int>(c.align);
        EXPECT_EQ(outside, 0) << static_cast<int>(c.align);
    }
    // Six frames were drawn, two for each alignment, so a texture made anew for each frame would
    // show up here as a larger count.
    EXPECT_EQ(s.ui.texts().size(), 3);  // one texture per line alignment, reused frame after frame

    label.outline = true;
    DrawFrame();
    EXPECT_EQ(s.ui.texts().size(), 4);  // the rim is a texture of its own
    label.text = "OK";
    // Runs kKeepFrames + 2 frames, long enough for the unused \"HI\" textures to be dropped, while
    // the two for the new text are used in each frame and stay.
    for (int i = 0; i <= TextTextureCache::kKeepFrames + 1; ++i)
        DrawFrame();
    EXPECT_EQ(s.ui.texts().size(), 2);  // only the "OK" glyphs and rim are left
}

}  // namespace
}  // namespace engine
