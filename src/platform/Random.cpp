/*
 * Turns one 64-bit state into a repeatable stream of random numbers. The drawing methods all go
 * through `NextUint`, which moves the state on by one step, so the order of calls decides the
 * results. `FreshSeed` alone asks the machine for entropy.
 */
#include "platform/Random.h"

#include <algorithm>
#include <limits>
#include <random>

namespace ottra::platform {

std::uint64_t Random::FreshSeed() {
    std::random_device entropy;
    const std::uint64_t high = entropy();
    return high << 32 | entropy();
}

std::uint32_t Random::NextUint() {
    // SplitMix64: any seed is a good one, even 0, 1, 2 in a row.
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = _state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int Random::Next() {
    return Range(0, std::numeric_limits<int>::max());
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since the span from the lowest to the highest `int` does not fit an `int`.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The top half of the 64-bit product is the pick: with a count of 6, a draw of 0x80000000
    // gives 3 and the largest draw gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>(NextUint() * count >> 32));
}

float Random::Range(float min, float max) {
    // Rounding could carry the blend just past an end.
    return std::clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

float Random::Value() {
    constexpr float LARGEST_24_BITS = 0xFFFFFF;
    return static_cast<float>(NextUint() >> 8) / LARGEST_24_BITS;
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1) {
            return {x, y};
        }
    }
}

}  // namespace ottra::platform
