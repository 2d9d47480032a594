#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float4.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

inline constexpr float endless = std::numeric_limits<float>::max();
inline constexpr float epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float pi = 3.14159265358979F;
inline constexpr float radiansPerDegree = pi / 180;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// Zero for a vector too short, or too long, to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5F && length <= endless ? v / length : Vec2(0, 0);
}

/// The unit vector at an angle in degrees, counter-clockwise from +x; and back.
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}
inline float Angle(Vec2 v) { return std::atan2(v.y, v.x) / radiansPerDegree; }

/// 1 for zero too.
inline float Sign(float value) { return value < 0 ? -1.0F : 1.0F; }
/// Unlike std::clamp this accepts crossed limits; the lower one is tested first.
inline float Clamp(float value, float low, float high) { return value < low ? low : std::min(value, high); }
inline float Clamp01(float value) { return Clamp(value, 0, 1); }

/// `t` is held to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <class T>
T SmoothStep(T from, T to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

inline float MoveTowards(float from, float to, float most) { return from + Clamp(to - from, -most, most); }
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float most) {
    return Distance(from, to) <= most ? to : from + Normalized(to - from) * most;
}

/// Truncates toward zero; what no int can hold gives the nearest one, and NaN gives 0.
inline int ToInt(float value) {
    constexpr float largest = 2147483520.0F;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, -largest, largest));
}

/// An upright rectangle, y up.
struct Bounds {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    bool operator==(const Bounds&) const = default;
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return size() * 0.5F; }
    Vec2 center() const { return min + extents(); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Touches(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

/// Maps one space into another: where its axes and its origin land.
struct Pose {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 Vector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// The point that `Point` maps to `p`; zero when the pose is flat.
    Vec2 InversePoint(Vec2 p) const {
        const float area = determinant();
        const Vec2 d = p - origin;
        if (area == 0) return {0, 0};
        return {(d.x * y.y - d.y * y.x) / area, (d.y * x.x - d.x * x.y) / area};
    }
    Bounds Enclose(const Bounds& local) const {
        const Vec2 half = local.extents();
        const Vec2 reach{std::abs(x.x) * half.x + std::abs(y.x) * half.y,
                         std::abs(x.y) * half.x + std::abs(y.y) * half.y};
        const Vec2 center = Point(local.center());
        return {center - reach, center + reach};
    }
    Pose operator*(const Pose& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

/// Red, green, blue and alpha, where 1 is full.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Grey() { return {0.5F, 0.5F, 0.5F, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
