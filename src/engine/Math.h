#pragma once

// Only glm's two vector types are included here: its function headers would slow down every build.
#define GLM_FORCE_CTOR_INIT
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace ottra {

/// Both start as zero. `Vec2(vec3)` drops z, `Vec3(vec2, z)` adds it. y is up everywhere.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours; `t` may lie outside 0..1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// As `LerpUnclamped`, with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, held to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
/// Positive when `b` lies anticlockwise of `a`.
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(b - a);
}
inline Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
inline Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// The vector at length 1, or zero when it has no direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2();
}

/// The unit vector at `degrees` anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
}

/// `v` turned anticlockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 d = Direction(degrees);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

/// An axis-aligned rectangle, from its bottom left corner to its top right one.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at fractions of the size: (0, 0) is `min`, (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    Rect Including(Vec2 p) const { return {Min(min, p), Max(max, p)}; }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const { return {Max(min, other.min), Min(max, other.max)}; }

    bool operator==(const Rect&) const = default;
};

/// Channels of 0..1, not premultiplied. Opaque white by default, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

/// A map of the plane onto itself: where the two axes and the origin go. The identity by default.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine FromPose(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 d = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {d * scale.x, Vec2(-d.y, d.x) * scale.y, position};
    }

    Vec2 Point(Vec2 p) const { return x * p.x + y * p.y + origin; }
    /// As `Point`, without the move.
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }

    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        const Vec2 extent(std::abs(x.x * size.x) + std::abs(y.x * size.y),
                          std::abs(x.y * size.x) + std::abs(y.y * size.y));
        return Rect::FromCenter(Point(rect.Center()), extent);
    }

    /// Negative when the map mirrors, 0 when it flattens the plane.
    float Determinant() const { return Cross(x, y); }

    /// A map that flattens the plane has no inverse; it gives one that sends everything to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-20f) {
            return {Vec2(), Vec2(), Vec2()};
        }
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2()};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace ottra
