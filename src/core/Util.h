#pragma once
// Small helpers used across the game: percent chances and the squared-distance contact test.

#include "engine/scene/Math.h"

class Util {
public:
    // True with a chance of `percent` out of 100. A chance of 100 succeeds on every draw (a draw
    // of exactly 1 included), 0 or less never, above 100 always.
    static bool Probability(float percent);
    // `value` × `ratio` / 100, with the ratio in percent.
    static float CalcPercent(float value, float ratio);
    // True when a and b are strictly closer than `distance`, over all three axes.
    static bool ContactCalc(engine::Vec3 a, engine::Vec3 b, float distance);
};
