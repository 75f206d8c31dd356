/*
 * Turns text into a number or a flag: trims it, converts it and accepts the result only if nothing
 * is left over. The general template is defined here and not in the header, so a type needs an
 * instantiation at the end before other files can link to it.
 */
#include "base/Parse.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/Text.h"

namespace ottra {

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails, instead of
    // passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* const end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): it reads up to `end`, and needs no terminator.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Blank or oversized input sets `error`, "12px" stops before `end`, and "inf" and "nan"
    // convert but are not finite.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

template <>
std::optional<bool> Parse<bool>(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

template std::optional<int> Parse(std::string_view);
template std::optional<std::uint32_t> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<std::uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

}  // namespace ottra
