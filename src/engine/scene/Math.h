#pragma once
// Small value types shared by the whole engine: 2D and 3D vectors and RGBA colours.
//
//   engine::Vec3 p{1, 2, 0};
//   engine::Vec2 d = engine::Normalized(engine::Vec2{3, 4});   // (0.6, 0.8)
//   engine::Color c = engine::Color::White();
//
// World space is x to the right, y up, z toward the camera's depth axis.

#include <cmath>

#include "engine/scene/PortableMath.h"

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    Vec2& operator+=(Vec2 b) { return *this = *this + b; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3() = default;
    Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: a 2D point is a 3D point at depth 0

    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    Vec3& operator+=(Vec3 b) { return *this = *this + b; }
};

// Component-wise product, as scales combine.
inline Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float SqrLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float SqrLength(Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
inline float Distance(Vec3 a, Vec3 b) {
    return std::sqrt(SqrLength(a - b));
}

// Unit vector of v; a vector of length 0.00001 or less normalises to zero.
inline Vec2 Normalized(Vec2 v) {
    float len = Length(v);
    if (len <= 1e-5f) return {};
    return {v.x / len, v.y / len};
}

// Two directions count as the same when their difference is vanishingly small.
inline bool NearlyEqual(Vec2 a, Vec2 b) {
    return SqrLength(a - b) < 1e-10f;
}

// Rotates v by degrees counter-clockwise around the depth axis.
inline Vec2 Rotate(Vec2 v, float degrees) {
    // Most objects never turn: the sums with cos 0 = 1 and sin 0 = 0, without working them out
    // (Sin gives +0 for -0 too, so an inverse turn by -0 degrees is the same sums).
    if (degrees == 0) return {v.x - v.y * 0.0f, v.x * 0.0f + v.y};
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = Cos(r), s = Sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    static Color Rgb(unsigned hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend bool operator==(Color x, Color y) = default;
};

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
