#pragma once

#include <cmath>
#include <concepts>
#include <iterator>
#include <limits>
#include <type_traits>

namespace ottra {

/// The one way from floating point to a whole number: drops the fraction, saturates, and takes not-a-number as 0.
template <std::integral Int = int>
Int TruncateToInt(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Int>(value);
}

/// Halves go to the even neighbour.
template <std::integral Int = int>
Int RoundToInt(double value) {
    return TruncateToInt<Int>(std::nearbyint(value));
}

template <std::integral Int = int>
Int FloorToInt(double value) {
    return TruncateToInt<Int>(std::floor(value));
}

template <std::integral Int = int>
Int CeilToInt(double value) {
    return TruncateToInt<Int>(std::ceil(value));
}

/// Arithmetic that wraps around instead of overflowing, for values that come from outside.
template <std::integral Int>
constexpr Int WrappingAdd(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::make_unsigned_t<Int>>(a) + static_cast<std::make_unsigned_t<Int>>(b));
}

template <std::integral Int>
constexpr Int WrappingSubtract(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::make_unsigned_t<Int>>(a) - static_cast<std::make_unsigned_t<Int>>(b));
}

template <std::integral Int>
constexpr Int WrappingMultiply(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::make_unsigned_t<Int>>(a) * static_cast<std::make_unsigned_t<Int>>(b));
}

/// A container's size as the `int` that the game counts in.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

}  // namespace ottra
