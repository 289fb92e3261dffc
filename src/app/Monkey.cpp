/*
 * Turns one seeded random stream into pointer, key and focus events, starting at most one action a
 * frame. Act carries on a hold already begun, or else counts down the wait and lets Press choose
 * what to do. A hold and a lost focus last over several calls; the other actions begin and end
 * inside one. The choices share random_, so adding or moving a draw changes those that follow.
 */
#include "app/Monkey.h"

#include <vector>

#include "engine/app/EventPump.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"

namespace {
// Presses come quickly, a few frames apart: a monkey does not wait for the screen to settle.
constexpr float kShortestWait = 0.01f;
constexpr float kLongestWait = 0.08f;
constexpr float kLongestHold = 0.8f;

// `fraction` runs from 0 to 1 across the rectangle, so {0.5, 0.5} is its middle; the point is
// found in local space, then converted.
engine::Vec2 PointIn(const engine::RectTransform& rect, engine::Vec2 fraction) {
    engine::RectF r = rect.rect();
    return rect.LocalToScreen({r.x + r.w * fraction.x, r.y + r.h * fraction.y});
}

// The rectangles of every button, slider and joystick area now active.
std::vector<engine::RectTransform*> Widgets(engine::Scene& scene) {
    std::vector<engine::RectTransform*> rects;
    auto add = [&rects](engine::Component* widget) {
        if (auto* rect = widget->sceneObject().GetComponent<engine::RectTransform>()) rects.push_back(rect);
    };
    for (engine::UiButton* button : scene.FindActive<engine::UiButton>())
        if (button->interactable) add(button);
    for (engine::UiSlider* slider : scene.FindActive<engine::UiSlider>())
        if (slider->interactable) add(slider);
    for (engine::FloatingJoystick* stick : scene.FindActive<engine::FloatingJoystick>())
        add(stick);
    return rects;
}

// An event as the window would send it, through the event pump.
void Send(engine::UiSystem& ui, const engine::WindowEvent& event) {
    engine::AppKeys keys;
    engine::EventPump::Dispatch(event, ui, keys);
}
}  // namespace

// The xor gives a stream other than the one the bare seed would start, yet still fixed by the
// seed.
Monkey::Monkey(std::uint64_t seed, long long presses)
    : random_(seed ^ 0x6a09e667f3bcc909ull), wanted_(presses) {}

float Monkey::Uniform(float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random_);
}

engine::Vec2 Monkey::AnywhereOn(const engine::UiSystem& ui) {
    engine::RectF v = ui.viewport();
    return {v.x + Uniform(0, v.w), v.y + Uniform(0, v.h)};
}

void Monkey::Act(engine::Scene& scene, float dt) {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    // While a hold lasts, Act returns before the wait is counted, so no second press starts with
    // the pointer down. The frame that ends it also resumes the wait.
    if (holding_) {
        holdLeft_ -= dt;
        at_ = at_ + drift_ * dt;
        if (holdLeft_ > 0) {
            ui.PointerDrag(at_);
            return;
        }
        ui.PointerUp(at_);
        holding_ = false;
    }
    wait_ -= dt;
    if (wait_ > 0 || presses_ >= wanted_) return;
    // Set afresh, without the overshoot: at 60 frames a second a wait of 0.08 runs out on the
    // fifth frame, one of 0.01 on the next.
    wait_ = Uniform(kShortestWait, kLongestWait);
    // Counted before the focus check, so giving the focus back uses up a press.
    ++presses_;
    if (unfocused_) {
        SetFocus(ui, true);
        return;
    }
    Press(scene);
}

void Monkey::Press(engine::Scene& scene) {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    const float pick = Uniform(0, 1);
    if (pick < 0.55f) {
        TapWidget(scene);
    } else if (pick < 0.70f) {
        Hold(ui, AnywhereOn(ui));
    } else if (pick < 0.85f) {
        engine::Vec2 at = AnywhereOn(ui);
        ui.PointerDown(at);
        ui.PointerUp(at);
    } else if (pick < 0.92f) {
        // `pick` is at least 0.85 here, so Esc gets about 5 presses in 100 and the back key 2.
        Key(ui, pick < 0.90f ? engine::NamedKey::Escape : engine::NamedKey::PhoneBack);
    } else if (pick < 0.95f) {
        PadStart(ui);
    } else {
        SetFocus(ui, false);
    }
}

// A tap, or now and then a drag, somewhere on a button, slider or the joystick's area.
void Monkey::TapWidget(engine::Scene& scene) {
    engine::UiSystem& ui = scene.System<engine::UiSystem>();
    std::vector<engine::RectTransform*> widgets = Widgets(scene);
    if (widgets.empty()) {
        engine::Vec2 at = AnywhereOn(ui);
        ui.PointerDown(at);
        ui.PointerUp(at);
        return;
    }
    // The early return above matters here: with no widgets, size() - 1 would wrap round to a huge
    // index.
    std::uniform_int_distribution<std::size_t> which(0, widgets.size() - 1);
    engine::Vec2 at = PointIn(*widgets[which(random_)], {Uniform(0, 1), Uniform(0, 1)});
    if (Uniform(0, 1) < 0.25f) {
        Hold(ui, at);
        return;
    }
    ui.PointerDown(at);
    ui.PointerUp(at);
}

void Monkey::Hold(engine::UiSystem& ui, engine::Vec2 from) {
    at_ = from;
    // At 600 pixels a second for 0.8 seconds the pointer drifts about 480 pixels along an axis;
    // at_ is not clamped, so a drag can leave its widget.
    drift_ = {Uniform(-600, 600), Uniform(-600, 600)};
    holdLeft_ = Uniform(0.05f, kLongestHold);
    holding_ = true;
    ui.PointerDown(at_);
}

void Monkey::Key(engine::UiSystem& ui, engine::NamedKey key) {
    Send(ui, engine::WindowEvent::Key(key, true));
    Send(ui, engine::WindowEvent::Key(key, false));
}

void Monkey::PadStart(engine::UiSystem& ui) {
    Send(ui, engine::WindowEvent::PadButtonEvent(engine::PadButton::Start, true));
    Send(ui, engine::WindowEvent::PadButtonEvent(engine::PadButton::Start, false));
}

// The window loses focus, and gets it back at the next press.
void Monkey::SetFocus(engine::UiSystem& ui, bool focused) {
    Send(ui, engine::WindowEvent::Focus(focused));
    unfocused_ = !focused;
}
