#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ottra::model::CardHierarchy::Intersection {

/// The rules' own 2-D vector, in single precision throughout so that every machine agrees on what covers what.
struct Vec2 {
    float x = 0;
    float y = 0;

    static constexpr float kEpsilon = 1e-5f;
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    static const Vec2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

    void Set(float newX, float newY) { *this = {newX, newY}; }

    /// 0 is x and 1 is y; anything else throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }

    /// Closer than kEpsilon. Equals is the exact test.
    friend bool operator==(Vec2 a, Vec2 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
    bool Equals(Vec2 other) const { return x == other.x && y == other.y; }
    size_t GetHashCode() const;

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    /// Zero for a vector no longer than kEpsilon.
    Vec2 normalized() const;
    void Normalize() { *this = normalized(); }
    void Scale(Vec2 scale) { *this = *this * scale; }

    /// "(1.0, 2.5)". The format is "F" and the number of decimals; one if empty.
    std::string ToString(std::string_view format = {}) const;

    static float SqrMagnitude(Vec2 a) { return a.sqrMagnitude(); }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static Vec2 Scale(Vec2 a, Vec2 b) { return a * b; }
    /// A quarter turn counter-clockwise.
    static Vec2 Perpendicular(Vec2 a) { return {-a.y, a.x}; }
    static Vec2 Reflect(Vec2 in, Vec2 normal) { return in - 2 * Dot(in, normal) * normal; }
    static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float step);
    static Vec2 ClampMagnitude(Vec2 a, float maxLength);
};

}  // namespace ottra::model::CardHierarchy::Intersection
