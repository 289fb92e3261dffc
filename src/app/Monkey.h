#pragma once
// The random-press monkey: presses at random on whatever is on screen, as a careless player
// would, through the same entry points as a person: taps on the buttons and sliders shown, drags
// of sliders and of the joystick, taps anywhere, Esc, the phone's back key, the pad's start button
// and the window losing focus for a moment. It goes wherever its presses lead: the title, the
// talent shop, the settings, runs, results and adverts.
//
//   Monkey monkey(seed, 20000);
//   monkey.Act(scene, dt);        // every frame, where the bot would play
//   if (monkey.done()) ...        // it has pressed as often as it was asked

#include <cstdint>
#include <random>

#include "engine/input/Input.h"
#include "engine/scene/Math.h"

namespace engine {
class Scene;
class UiSystem;
}  // namespace engine

class Monkey {
public:
    Monkey(std::uint64_t seed, long long presses);

    void Act(engine::Scene& scene, float dt);
    bool done() const { return presses_ >= wanted_ && !holding_; }
    long long presses() const { return presses_; }

private:
    void Press(engine::Scene& scene);
    void TapWidget(engine::Scene& scene);
    void Hold(engine::UiSystem& ui, engine::Vec2 from);
    void Key(engine::UiSystem& ui, engine::NamedKey key);
    void PadStart(engine::UiSystem& ui);
    void SetFocus(engine::UiSystem& ui, bool focused);
    engine::Vec2 AnywhereOn(const engine::UiSystem& ui);
    float Uniform(float from, float to);

    std::mt19937_64 random_;
    long long wanted_;
    long long presses_ = 0;
    float wait_ = 0;          // until the next press
    bool holding_ = false;    // a drag in progress
    float holdLeft_ = 0;      // seconds of it left
    engine::Vec2 at_{};       // where the pointer is
    engine::Vec2 drift_{};    // where it is going, pixels per second
    bool unfocused_ = false;  // the window lost focus and gets it back at the next press
};
