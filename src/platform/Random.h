#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace ottra::platform {

/// Chance for everything but the deal itself. One seed gives one sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A seed that differs from launch to launch.
    static std::uint64_t FreshSeed();

    /// 32 random bits; also the way to seed another generator.
    std::uint32_t NextUint();
    /// 0 up to, but never, the largest `int`.
    int Next();
    /// From `min` up to, but never, `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// 0 to 1, both included.
    float Value();
    /// Spread evenly over the disc of radius 1.
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

}  // namespace ottra::platform
