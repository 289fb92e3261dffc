/*
 * Offers stateless helpers for chance rolls, percentages and distance tests.
 */
#include "core/Util.h"

#include "engine/scene/Random.h"

bool Util::Probability(float percent) {
    float r = engine::Random::Value() * 100.0f;
    if (percent == 100.0f && r == 100.0f) return true;
    // The strict comparison makes 0 percent fail even on a draw of exactly 0.
    return r < percent;
}

float Util::CalcPercent(float value, float ratio) {
    return value * ratio / 100.0f;
}

bool Util::ContactCalc(engine::Vec3 a, engine::Vec3 b, float distance) {
    // Comparing squares gives the same answer without a square root, provided distance is not
    // negative.
    return engine::SqrLength(a - b) < distance * distance;
}
