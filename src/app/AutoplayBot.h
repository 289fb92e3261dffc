#pragma once
// The autoplay bot: plays as a person would, only through the UI and the joystick. It presses the
// buttons of its script once each is shown, in order and again from the top when the script is
// done, and between presses it steers the floating joystick in a wandering pattern. The script
// goes round the whole game: title, character, run, game over, result, title again. A step may
// be an offer (the result screen's advert button): taken the first time it shows and every other
// time after, let go otherwise, and passed over once the step after it can be pressed. Whenever an advert is
// on screen the bot watches it to the end and closes it.
//
//   AutoplayBot bot(seed, AutoplayBot::LoopScript("shaman", seed));
//   bot.Step(scene, dt);          // every frame, before the scene's frame runs
//
// It draws its own random numbers, so a run with the bot stays as repeatable as one without.
//
// Its profile says how it plays a run: skilled (the default) strolls and dodges with an eye on the
// whole field (BotSteering), casual plays as a person new to the genre (CasualSteering), idle
// leaves the stick alone (the hero stands where it is, and runs end soon).

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/BotShopping.h"
#include "app/BotSteering.h"
#include "app/CasualSteering.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
class UiButton;
}  // namespace engine

class AutoplayBot {
public:
    struct ScriptStep {
        std::string button;
        bool offer = false;  // may be let go; see above
    };

    // The buttons of one round, from the title into a run with this character ("battle-priest",
    // "shaman", or empty for the bot's own pick, drawn from the seed) and back to the title.
    static std::vector<ScriptStep> LoopScript(const std::string& character, std::uint64_t seed);

    enum class Profile { Idle, Casual, Skilled };
    // "idle", "casual" or "skilled"; none for another name.
    static std::optional<Profile> ParseProfile(const std::string& name);

    AutoplayBot(std::uint64_t seed, std::vector<ScriptStep> script);

    void Step(engine::Scene& scene, float unscaledDeltaTime);
    void SetProfile(Profile profile) { profile_ = profile; }

    int presses() const { return presses_; }

private:
    bool PressNextButton(engine::Scene& scene);
    // The button of that name, shown and reachable by a tap at its centre, or none.
    engine::UiButton* FindPressable(engine::Scene& scene, const std::string& name) const;
    void Press(engine::Scene& scene, engine::UiButton& button);
    bool CloseFinishedAdvert(engine::Scene& scene);
    void Steer(engine::Scene& scene, engine::FloatingJoystick& stick, float dt);
    void StrollAndDodge(engine::Scene& scene, float dt);
    void Release(engine::Scene& scene);

    std::mt19937_64 random_;
    std::vector<ScriptStep> script_;
    BotShopping shopping_;  // buys talents on the title between runs
    Profile profile_ = Profile::Skilled;
    std::size_t next_ = 0;
    int presses_ = 0;
    float pressCooldown_ = 0;  // a person takes a moment between two presses
    float lookTimer_ = 0;      // until the next look for a button and for the stick
    engine::Ref<engine::FloatingJoystick> stick_;
    bool steering_ = false;
    bool takeOffer_ = false;  // flips each time an offer shows
    engine::Vec2 pressPoint_{};
    float heading_ = 0;   // radians, where the bot wants to go
    float turnRate_ = 0;  // radians per second, changed now and then
    float turnTimer_ = 0;
    BotSteering inRun_;  // in a run: away from the crowd, toward pickups
    CasualSteering casual_;
};
