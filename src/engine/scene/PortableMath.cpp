#include "engine/scene/PortableMath.h"

#include <cmath>
#include <cstdlib>
#include <limits>

// Everything is worked out in double and rounded to float once at the end, so that the series'
// own rounding stays far below a float's last bit. Of the maths library only what is exact, hence
// the same everywhere, is used: std::sqrt (rounded as IEEE says), std::floor, std::round,
// std::fmod, std::frexp and std::ldexp.

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kHalfPi = kPortablePi / 2;
constexpr double kLn2 = 0.69314718055994530942;
// pi/2 in two parts, the first with 33 bits so that k times it is exact for the k of any angle
// a game meets (|k| < 2^20).
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// sin r and cos r for |r| <= pi/4, by their Taylor series: each term is the one before times
// -r^2 / (n (n + 1)). The first terms left out are below 1e-15.
double SinNear(double r) {
    const double r2 = r * r;
    double sum = 1;
    for (int n = 14; n >= 2; n -= 2)
        sum = 1 - r2 / (n * (n + 1)) * sum;
    return r * sum;
}
double CosNear(double r) {
    const double r2 = r * r;
    double sum = 1;
    for (int n = 15; n >= 1; n -= 2)
        sum = 1 - r2 / (n * (n + 1)) * sum;
    return sum;
}

// x = k pi/2 + r with |r| <= pi/4; the quadrant is k mod 4.
double Reduce(double x, int& quadrant) {
    const double k = std::round(x / kHalfPi);
    quadrant = static_cast<int>(static_cast<long long>(std::fmod(k, 4.0)) & 3);
    return (x - k * kHalfPiHigh) - k * kHalfPiLow;
}

// sin(k pi/2 + r) for the quadrant k mod 4.
double SinInQuadrant(double r, int quadrant) {
    switch (quadrant & 3) {
        case 0:
            return SinNear(r);
        case 1:
            return CosNear(r);
        case 2:
            return -SinNear(r);
        default:
            return -CosNear(r);
    }
}

// atan a for 0 <= a <= 1: halved twice (atan a = 2 atan(a / (1 + sqrt(1 + a^2)))) to below
// tan(pi/16), then its series a - a^3/3 + a^5/5 - ..., whose first term left out is below 1e-17.
double AtanUnit(double a) {
    a = a / (1 + std::sqrt(1 + a * a));
    a = a / (1 + std::sqrt(1 + a * a));
    const double a2 = a * a;
    double sum = 0;
    for (int n = 11; n >= 0; --n)
        sum = sum * a2 + (n % 2 ? -1.0 : 1.0) / (2 * n + 1);
    return 4 * a * sum;
}

double Atan2Double(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const double ax = std::fabs(x), ay = std::fabs(y);
    double angle = 0;
    if (ay == 0 && ax == 0) {
        angle = 0;
    } else if (std::isinf(ax) && std::isinf(ay)) {
        angle = kPortablePi / 4;
    } else if (ay <= ax) {
        angle = AtanUnit(ay / ax);
    } else {
        angle = kHalfPi - AtanUnit(ax / ay);
    }
    if (std::signbit(x)) angle = kPortablePi - angle;
    return std::signbit(y) ? -angle : angle;
}

}  // namespace

float Sin(float radians) {
    if (!std::isfinite(radians)) return static_cast<float>(kNaN);
    int quadrant = 0;
    const double r = Reduce(radians, quadrant);
    return static_cast<float>(SinInQuadrant(r, quadrant));
}

// cos x = sin(x + pi/2): the next quadrant's sine.
float Cos(float radians) {
    if (!std::isfinite(radians)) return static_cast<float>(kNaN);
    int quadrant = 0;
    const double r = Reduce(radians, quadrant);
    return static_cast<float>(SinInQuadrant(r, quadrant + 1));
}

float Atan2(float y, float x) {
    return static_cast<float>(Atan2Double(y, x));
}

float Acos(float x) {
    if (std::isnan(x)) return x;
    const double c = x < -1 ? -1.0 : (x > 1 ? 1.0 : static_cast<double>(x));
    return static_cast<float>(Atan2Double(std::sqrt((1 - c) * (1 + c)), c));
}

float Exp2(float x) {
    if (std::isnan(x)) return x;
    if (x >= 128) return std::numeric_limits<float>::infinity();
    if (x < -150) return 0;
    // 2^x = 2^k e^(f ln 2) with 0 <= f < 1; e^t's series, each term the one before times t / n.
    const double k = std::floor(x);
    const double t = (x - k) * kLn2;
    double sum = 1;
    for (int n = 18; n >= 1; --n)
        sum = 1 + t / n * sum;
    return static_cast<float>(std::ldexp(sum, static_cast<int>(k)));
}

float Log2(float x) {
    if (std::isnan(x) || x < 0) return static_cast<float>(kNaN);
    if (x == 0) return -std::numeric_limits<float>::infinity();
    if (std::isinf(x)) return x;
    // x = m 2^e with sqrt(1/2) <= m < sqrt(2); ln m = 2 (s + s^3/3 + s^5/5 + ...) with
    // s = (m - 1) / (m + 1), |s| < 0.172, whose first term left out is below 1e-17.
    int e = 0;
    double m = std::frexp(static_cast<double>(x), &e);
    if (m < 0.70710678118654752440) {
        m *= 2;
        --e;
    }
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double sum = 0;
    for (int n = 11; n >= 0; --n)
        sum = sum * s2 + 1.0 / (2 * n + 1);
    return static_cast<float>(e + 2 * s * sum / kLn2);
}

float Powi(float x, int n) {
    double result = 1, base = x;
    for (long long left = std::llabs(static_cast<long long>(n)); left > 0; left >>= 1) {
        if (left & 1) result *= base;
        base *= base;
    }
    return static_cast<float>(n < 0 ? 1 / result : result);
}

}  // namespace engine
