/*
 * Holds the vector's constants and the operations that need roots, hashing or text. Length goes
 * through magnitude, and normalized and ClampMagnitude build on it.
 */
#include "model/engine/hierarchy/Vec2.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace ottra::model::CardHierarchy::Intersection {

namespace {

constexpr float INFINITE = std::numeric_limits<float>::infinity();

}  // namespace

// These are set at compile time, so other static objects can use them during their own start-up.
constinit const Vec2 Vec2::zero{0, 0};
constinit const Vec2 Vec2::one{1, 1};
constinit const Vec2 Vec2::up{0, 1};
constinit const Vec2 Vec2::down{0, -1};
constinit const Vec2 Vec2::left{-1, 0};
constinit const Vec2 Vec2::right{1, 0};
constinit const Vec2 Vec2::positiveInfinity{INFINITE, INFINITE};
constinit const Vec2 Vec2::negativeInfinity{-INFINITE, -INFINITE};

float& Vec2::operator[](int index) {
    if (index != 0 && index != 1) {
        throw std::out_of_range("Invalid Vec2 index!");
    }
    return index == 0 ? x : y;
}

float Vec2::operator[](int index) const {
    return Vec2(*this)[index];
}

size_t Vec2::GetHashCode() const {
    // This goes with Equals, not with ==: two vectors closer than kEpsilon can be == and still
    // hash differently.
    return std::hash<float>()(x) ^ (std::hash<float>()(y) << 2);
}

float Vec2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vec2 Vec2::normalized() const {
    const float length = magnitude();
    // The check also keeps a zero vector from being divided by its own length.
    return length > kEpsilon ? *this / length : zero;
}

std::string Vec2::ToString(std::string_view format) const {
    unsigned char decimals = 1;
    if (format.size() > 1) {
        // The first character is skipped, so "F3" gives 3 decimals. If no number follows, the
        // default of 1 stays.
        std::from_chars(format.data() + 1, format.data() + format.size(), decimals);
    }
    return fmt::format("({0:.{2}f}, {1:.{2}f})", x, y, decimals);
}

Vec2 Vec2::MoveTowards(Vec2 current, Vec2 target, float step) {
    const float distance = Distance(current, target);
    // Stopping at the target avoids overshoot, and the zero test prevents a division by zero when
    // the step is negative. From (0, 0) to (10, 0), a step of 3 gives (3, 0).
    if (distance == 0 || distance <= step) {
        return target;
    }
    return current + (target - current) / distance * step;
}

Vec2 Vec2::ClampMagnitude(Vec2 a, float maxLength) {
    // Comparing squares saves a root for short vectors. For (3, 4) and a maximum of 2, 25 exceeds
    // 4 and the result is (1.2, 1.6).
    return a.sqrMagnitude() > maxLength * maxLength ? a.normalized() * maxLength : a;
}

}  // namespace ottra::model::CardHierarchy::Intersection
