#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ottra {

/// An exact amount of money, to a millionth.
class Decimal {
public:
    constexpr Decimal() = default;

    /// Rounds to the nearest millionth.
    static Decimal FromDouble(double value);

    /// Reads a plain number such as "4.99"; absent for anything else, and from a thousand million on.
    static std::optional<Decimal> Parse(std::string_view text);

    double ToDouble() const;

    /// With a "." and without trailing zeros: "4.99", "5".
    std::string ToString() const;

    Decimal operator+(Decimal other) const;
    auto operator<=>(const Decimal&) const = default;

private:
    constexpr explicit Decimal(std::int64_t millionths) : _millionths(millionths) {}

    std::int64_t _millionths = 0;
};

}  // namespace ottra
