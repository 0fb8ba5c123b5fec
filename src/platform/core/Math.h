#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Single-precision helpers. Angles are degrees, counter-clockwise, unless a name says otherwise.
namespace pinvale {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3; ///< Converts to Vec2 by dropping z.

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}

constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Like std::clamp, but defined when the bounds are crossed: `low` is tested first.
template <class T>
constexpr T clampTo(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

/// Blends from `a` to `b`; `t` is clamped to [0, 1].
template <class T>
constexpr T blend(const T& a, const T& b, float t) {
    return a + (b - a) * clamp01(t);
}

/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when they are equal.
constexpr float fractionBetween(float a, float b, float value) {
    return a == b ? 0 : clamp01((value - a) / (b - a));
}

/// Eases in and out over `t` in [0, 1].
constexpr float smoothStep(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

/// The same direction in [0, 360).
inline float wrapDegrees(float degrees) {
    if (degrees >= 0 && degrees < 360) return degrees + 0.0f; // As fmod would give, and far cheaper.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    return wrapped < 360 ? wrapped + 0.0f : 0;
}

/// The shortest turn from one angle to another, in (-180, 180].
inline float shortestTurn(float from, float to) {
    const float turn = wrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class Vec>
Vec normalized(const Vec& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec(0);
}

/// Moves at most `maxStep` towards `to`, and lands on it exactly.
template <class T>
T moveTowards(const T& from, const T& to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// The unit vector at `degrees` from the x axis; exact at right angles.
inline Vec2 direction(float degrees) {
    const float wrapped = wrapDegrees(degrees);
    if (wrapped == 0) return {1, 0};
    if (wrapped == 90) return {0, 1};
    if (wrapped == 180) return {-1, 0};
    if (wrapped == 270) return {0, -1};
    return {std::cos(toRadians(wrapped)), std::sin(toRadians(wrapped))};
}

/// The angle of `v` from the x axis, in [-180, 180].
inline float angleOf(Vec2 v) {
    return toDegrees(std::atan2(v.y, v.x));
}

inline Vec2 rotated(Vec2 v, float degrees) {
    const Vec2 axis = direction(degrees);
    return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}

constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// An axis-aligned rectangle, edges included.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 center() const { return (min + max) / 2.0f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// A 2D linear map followed by a shift: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 point(Vec2 p) const { return origin + vector(p); }

    /// The point that maps to `p`; zero when the map has collapsed.
    Vec2 inversePoint(Vec2 p) const {
        const float determinant = cross(xAxis, yAxis);
        if (determinant == 0) return Vec2(0);
        return Vec2(cross(p - origin, yAxis), cross(xAxis, p - origin)) / determinant;
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {vector(inner.xAxis), vector(inner.yAxis), point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

} // namespace pinvale
