/*
 * Compares the engine's float trigonometry, powers, logarithms and 2D rotation with the standard
 * library's double-precision results. General inputs go through one shared helper that allows an
 * error of about one float ulp, while exact equality is kept for zeros, axes, whole powers of two
 * and out-of-range inputs. The rotation test rebuilds the expected vector from the engine's own
 * sine and cosine, so it also depends on the signs of their zeros.
 */
#include "engine/scene/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/Math.h"

namespace {

// Within one float ulp of the double-precision reference (the maths library's, which is far
// closer to the exact value than a float's last bit).
void ExpectNear(float got, double reference, const char* what, float at) {
    const float size = std::fabs(static_cast<float>(reference));
    // The gap to the next float above the reference's size, so the tolerance scales with the
    // result: about 1.2e-7 at 1.0. The reference must be finite, or the difference becomes NaN.
    const double ulp =
        static_cast<double>(std::nextafter(size, std::numeric_limits<float>::infinity())) - size;
    // The extra 1e-30 matters only for results at or next to zero, where the ulp itself shrinks to
    // about 1e-45.
    EXPECT_LE(std::fabs(got - reference), ulp + 1e-30)
        << what << "(" << at << "): " << got << " vs " << reference;
}

// Values beside multiples of pi are the strictest: the sine of 3.1415927f is about -8.7e-8, so the
// allowed error there is only about 7e-15.
constexpr float kAngles[] = {0.0f,     1e-6f,      0.1f,  0.5f,  0.785f,     1.0f,    1.5707963f, 2.0f,
                             3.14159f, 3.1415927f, 4.0f,  5.5f,  6.2831853f, 10.0f,   100.0f,     1000.5f,
                             -0.3f,    -1.2f,      -2.9f, -7.0f, -50.25f,    12345.6f};

}  // namespace

TEST(PortableMath, SinAndCosFollowTheMathsLibraryAndItsIdentities) {
    for (float a : kAngles) {
        ExpectNear(engine::Sin(a), std::sin(static_cast<double>(a)), "Sin", a);
        ExpectNear(engine::Cos(a), std::cos(static_cast<double>(a)), "Cos", a);
        // Float equality treats -0 and +0 as equal, so at angle 0 this says nothing about the
        // zero's sign.
        EXPECT_EQ(engine::Sin(-a), -engine::Sin(a)) << a;
        EXPECT_EQ(engine::Cos(-a), engine::Cos(a)) << a;
        const double s = engine::Sin(a), c = engine::Cos(a);
        EXPECT_NEAR(s * s + c * c, 1.0, 2e-7) << a;
    }
    EXPECT_EQ(engine::Sin(0), 0.0f);
    EXPECT_EQ(engine::Cos(0), 1.0f);
    EXPECT_TRUE(std::isnan(engine::Sin(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(engine::Cos(std::numeric_limits<float>::quiet_NaN())));
}

TEST(PortableMath, Atan2CoversEveryQuadrantAndTheAxes) {
    const float pi = std::numbers::pi_v<float>;
    const float cases[][2] = {{0, 1},  {1, 1}, {1, 0},     {1, -1},     {0, -1},    {-1, -1},   {-1, 0},
                              {-1, 1}, {3, 4}, {-0.2f, 7}, {5, -0.01f}, {1e-8f, 1}, {2, 1e-9f}, {-6, -2.5f}};
    // Each pair is in the argument order of Atan2, y before x.
    for (const auto& [y, x] : cases) {
        // The quotient only labels a failure message; it is infinite on the vertical axis.
        ExpectNear(engine::Atan2(y, x), std::atan2(static_cast<double>(y), static_cast<double>(x)), "Atan2",
                   y / x);
        // The angle turns the unit vector back onto the direction.
        const float a = engine::Atan2(y, x), length = std::sqrt(x * x + y * y);
        EXPECT_NEAR(engine::Cos(a) * length, x, 1e-5f * length);
        EXPECT_NEAR(engine::Sin(a) * length, y, 1e-5f * length);
    }
    EXPECT_EQ(engine::Atan2(0, 0), 0.0f);
    EXPECT_EQ(engine::Atan2(0, -1), pi);
    // On the negative x axis the sign of a zero y picks the side: +0 gives pi, -0 gives -pi.
    EXPECT_EQ(engine::Atan2(-0.0f, -1), -pi);
    EXPECT_EQ(engine::Atan2(1, 0), pi / 2);
    for (float x : {-1.0f, -0.7f, -0.1f, 0.0f, 0.3f, 0.99f, 1.0f})
        ExpectNear(engine::Acos(x), std::acos(static_cast<double>(x)), "Acos", x);
    // Outside [-1, 1] std::acos returns NaN, so these two compare with constants instead.
    EXPECT_EQ(engine::Acos(2), 0.0f) << "clamped";
    EXPECT_EQ(engine::Acos(-2), pi);
}

TEST(PortableMath, PowersAndLogarithmsOfTwo) {
    for (float x : {-149.0f, -20.5f, -1.0f, -0.25f, 0.0f, 0.1f, 0.5f, 1.0f, 3.3f, 10.0f, 64.75f, 127.0f})
        ExpectNear(engine::Exp2(x), std::exp2(static_cast<double>(x)), "Exp2", x);
    for (float x : {1e-30f, 0.001f, 0.3f, 0.5f, 0.7071f, 1.0f, 1.4142f, 2.0f, 3.0f, 1000.0f, 5e30f})
        ExpectNear(engine::Log2(x), std::log2(static_cast<double>(x)), "Log2", x);
    for (int k = -20; k <= 20; ++k) {
        EXPECT_EQ(engine::Exp2(static_cast<float>(k)), std::ldexp(1.0f, k))
            << "a whole power of two is exact";
        EXPECT_EQ(engine::Log2(std::ldexp(1.0f, k)), static_cast<float>(k));
    }
    // 2^200 is above the largest float and 2^-200 below the smallest subnormal, 2^-149.
    EXPECT_EQ(engine::Exp2(200), std::numeric_limits<float>::infinity());
    EXPECT_EQ(engine::Exp2(-200), 0.0f);
    EXPECT_EQ(engine::Log2(0), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(engine::Log2(-1)));

    EXPECT_EQ(engine::Powi(3, 4), 81.0f);
    EXPECT_EQ(engine::Powi(2, -3), 0.125f);
    EXPECT_EQ(engine::Powi(7.5f, 0), 1.0f);
    // The base is 1.1f widened, not 1.1: its rounding error, raised to the 25th power, would alone
    // exceed one ulp.
    ExpectNear(engine::Powi(1.1f, 25), std::pow(static_cast<double>(1.1f), 25), "Powi", 1.1f);
}

TEST(PortableMath, RotateTurnsAQuarterAndAHalf) {
    const engine::Vec2 quarter = engine::Rotate({1, 0}, 90);
    EXPECT_NEAR(quarter.x, 0, 1e-7f);
    EXPECT_NEAR(quarter.y, 1, 1e-7f);
    const engine::Vec2 half = engine::Rotate({2, 3}, 180);
    EXPECT_NEAR(half.x, -2, 1e-6f);
    EXPECT_NEAR(half.y, -3, 1e-6f);
    // No turn, by +0 or -0 degrees (an inverse turn of an unturned parent), skips the sine and
    // cosine: the same bits as the sums with them.
    EXPECT_EQ(engine::Cos(-0.0f), 1.0f);
    // Needs signbit because -0 passes an equality check against 0.
    EXPECT_FALSE(std::signbit(engine::Sin(-0.0f)));
    for (const engine::Vec2 v : {engine::Vec2{2, -3}, engine::Vec2{-0.0f, 5}, engine::Vec2{1e30f, -0.0f}}) {
        for (const float zero : {0.0f, -0.0f}) {
            const engine::Vec2 turned = engine::Rotate(v, zero);
            const float c = engine::Cos(zero), s = engine::Sin(zero);
            // For {1e30, -0} and a zero turn, y is 1e30 * 0 + -0 * 1 = +0, so handing back the
            // input unchanged would fail the sign check.
            const engine::Vec2 summed{v.x * c - v.y * s, v.x * s + v.y * c};
            EXPECT_EQ(std::signbit(turned.x), std::signbit(summed.x));
            EXPECT_EQ(std::signbit(turned.y), std::signbit(summed.y));
            EXPECT_EQ(turned, summed);
        }
    }
}
