#pragma once
// How a person new to the genre steers during a run, for the autoplay bot's casual profile. It
// looks only at what the screen shows and acts on what it saw a moment later (0.2-0.4 s). It holds
// the stick in one of eight directions for 0.5-2 s at a time; an enemy coming within a few units
// turns it away at once, and with nothing close it walks to loot it sees nearby, else anywhere.
// It never aims and knows nothing the screen does not show.
//
//   CasualSteering casual(seed);
//   heading = casual.Heading(scene, dt);   // radians, every frame of a run
//
// It draws its own random numbers from its seed.

#include <cstdint>
#include <optional>
#include <random>

#include "engine/scene/Math.h"

namespace engine {
class Scene;
}  // namespace engine

class CasualSteering {
public:
    explicit CasualSteering(std::uint64_t seed);

    float Heading(engine::Scene& scene, float dt);

private:
    struct Sight {
        std::optional<engine::Vec2> away;  // from the enemies within reach, when there are any
        std::optional<engine::Vec2> loot;  // to the nearest loot nearby
    };
    Sight Look(engine::Scene& scene) const;
    void Decide(const Sight& sight);
    void Hold(int direction);

    std::mt19937_64 random_;
    int direction_ = 0;        // 0..7, counter-clockwise from the right
    float holdLeft_ = 0;       // seconds until a new direction is chosen
    float reactionLeft_ = 0;   // seconds until what was seen is acted on
    std::optional<Sight> seen_;
};
