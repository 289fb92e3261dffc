/*
 * Computes eased progress by formula, one switch case per curve, and converts curves to and from
 * their names. Evaluate settles both ends itself and hands the power and bounce curves to small
 * helpers, where one form is mirrored or halved to give the others. The name lookups share one
 * table indexed by the enum's value.
 */
#include "engine/animation/Ease.h"

#include <array>
#include <cmath>

#include "engine/scene/PortableMath.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // overshoot of about 10 %

// Must keep the enum's order, since a position here is cast straight to an Ease and back. The
// assert below compares only the count, so it does not notice two swapped names.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

float InPower(float t, int power) {
    return Powi(t, power);
}
float OutPower(float t, int power) {
    return 1 - Powi(1 - t, power);
}
// Each half covers half the range and they meet at 0.5. With t = 0.75 and power 2 the second half
// gives 1 - 0.5 * 0.5 / 2 = 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? Powi(2, power - 1) * Powi(t, power) : 1 - Powi(2 - 2 * t, power) / 2;
}

// Four parabolas, each reaching 1 where the next one starts; the added constants are the low
// points of the later three. At t = 1 / d the first gives n / (d * d) = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are returned exactly because some formulas miss them: InExpo at 0 would give 2^-10,
    // about 0.001. This also keeps the square roots of the Circ curves away from negative values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - Cos(t * kPi / 2);
        case Ease::OutSine:
            return Sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - Cos(kPi * t)) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return Exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - Exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? Exp2(20 * t - 10) / 2 : (2 - Exp2(10 - 20 * t)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the constant is raised to about 2.59 to keep
            // the overshoot near 10 % of the full range.
            constexpr float c = kBack * 1.525f;
            float u = 2 * t;
            return t < 0.5f ? u * u * ((c + 1) * u - c) / 2
                            : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
        }
        case Ease::InElastic:
            return -Exp2(10 * t - 10) * Sin((10 * t - 10.75f) * (2 * kPi / 3));
        case Ease::OutElastic:
            return Exp2(-10 * t) * Sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case Ease::InOutElastic: {
            // Shared by both halves: at t = 0.5 it is -1, so both give 0.5 and the curve has no
            // jump.
            float s = Sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
            return t < 0.5f ? -Exp2(20 * t - 10) * s / 2 : Exp2(10 - 20 * t) * s / 2 + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    // A negative value becomes a huge index here, so one bound check covers both sides.
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace engine
