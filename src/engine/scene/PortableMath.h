#pragma once
// The maths functions the game's state depends on, computed the same to the last bit on every
// platform. Each system's maths library rounds sin, cos, atan2, exp2 and the like its own way in
// rare cases (the browser's differs from the desktop's), and one bit apart in an angle grows into
// another run; these are built from + - * / and sqrt only, which IEEE 754 rounds the same
// everywhere, and are within about an ulp of the exact value.
//
//   float s = engine::Sin(r), c = engine::Cos(r);      // radians
//   float degrees = engine::Atan2(y, x) * 180 / pi;
//   float grown = engine::Powi(1.1f, minutes);          // a whole power
//
// Drawing alone (a pulsing colour, a sound's pitch) may keep std::. Box2D turns a body with the
// system's sinf and cosf; the one body of the game that turns, a flying knife, is a circle about
// its own centre, where turning moves nothing.

namespace engine {

inline constexpr double kPortablePi = 3.14159265358979323846;

float Sin(float radians);
float Cos(float radians);
// The angle of (x, y) from the x axis, in (-pi, pi]; Atan2(0, 0) is 0.
float Atan2(float y, float x);
// In [0, pi]; x is clamped to [-1, 1].
float Acos(float x);
// 2 to the power x.
float Exp2(float x);
// The base-2 logarithm; -infinity at 0, NaN below.
float Log2(float x);
// x to the whole power n.
float Powi(float x, int n);

}  // namespace engine
