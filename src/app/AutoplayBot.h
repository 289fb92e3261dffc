#pragma once
// The autoplay bot: plays as a person would, only through the UI and the joystick. It presses the
// buttons of its script once each is shown, in order and again from the top when the script is
// done, and between presses it steers the floating joystick in a wandering pattern.
//
//   AutoplayBot bot(seed, AutoplayBot::TitleScript("shaman"));
//   bot.Step(scene, dt);          // every frame, before the scene's frame runs
//
// It draws its own random numbers, so a run with the bot stays as repeatable as one without.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/BotSteering.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
}  // namespace engine

class AutoplayBot {
public:
    // The buttons from the title into a run with this character ("battle-priest", "shaman", or
    // empty for the bot's own pick, drawn from the seed).
    static std::vector<std::string> TitleScript(const std::string& character, std::uint64_t seed);

    AutoplayBot(std::uint64_t seed, std::vector<std::string> script);

    void Step(engine::Scene& scene, float unscaledDeltaTime);

    int presses() const { return presses_; }

private:
    bool PressNextButton(engine::Scene& scene);
    void Steer(engine::Scene& scene, engine::FloatingJoystick& stick, float dt);
    void Release(engine::Scene& scene);

    std::mt19937_64 random_;
    std::vector<std::string> script_;
    std::size_t next_ = 0;
    int presses_ = 0;
    float pressCooldown_ = 0;  // a person takes a moment between two presses
    float lookTimer_ = 0;      // until the next look for a button and for the stick
    engine::Ref<engine::FloatingJoystick> stick_;
    bool steering_ = false;
    engine::Vec2 pressPoint_{};
    float heading_ = 0;   // radians, where the bot wants to go
    float turnRate_ = 0;  // radians per second, changed now and then
    float turnTimer_ = 0;
    BotSteering inRun_;  // in a run: away from the crowd, toward pickups
};
