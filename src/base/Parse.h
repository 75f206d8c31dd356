#pragma once

#include <optional>
#include <string_view>

namespace ottra {

/// Reads the whole text as one value, whatever the locale; absent if anything is left over or the value does not fit.
/// White space around it and a leading "+" are allowed. `T` is `bool` ("true" or "false" in any case), `int`,
/// `std::uint32_t`, `std::int64_t`, `std::uint64_t`, `float` or `double`; the last two must be finite.
template <class T>
std::optional<T> Parse(std::string_view text);

template <>
std::optional<bool> Parse<bool>(std::string_view text);

}  // namespace ottra
