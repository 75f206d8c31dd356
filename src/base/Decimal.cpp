/*
 * Holds amounts as whole millionths, so that comparing and adding are integer work; a `double`
 * appears only on the way in, where it is rounded, and on the way out.
 */
#include "base/Decimal.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

#include "base/Numbers.h"
#include "base/Parse.h"

namespace ottra {
namespace {

constexpr std::int64_t ONE = 1'000'000;

/// Below this a `double` still tells every millionth apart.
constexpr double PARSE_LIMIT = 1e9;

}  // namespace

Decimal Decimal::FromDouble(double value) {
    return Decimal(RoundToInt<std::int64_t>(value * ONE));
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const std::optional<double> value = ottra::Parse<double>(text);
    // Exponents are looked for in the text, since the parsed value no longer shows how it was
    // written.
    if (!value || std::abs(*value) >= PARSE_LIMIT || text.find_first_of("eE") != std::string_view::npos) {
        return std::nullopt;
    }
    return FromDouble(*value);
}

double Decimal::ToDouble() const {
    return static_cast<double>(_millionths) / ONE;
}

std::string Decimal::ToString() const {
    // The sign is printed apart because the whole part of -0.5 is 0 and would lose it.
    std::string text =
        fmt::format("{}{}.{:06}", _millionths < 0 ? "-" : "", std::abs(_millionths / ONE), std::abs(_millionths % ONE));
    // The point stops the trimming: "100.000000" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

Decimal Decimal::operator+(Decimal other) const {
    return Decimal(WrappingAdd(_millionths, other._millionths));
}

}  // namespace ottra
