#pragma once

#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Text.h"

/// An enumeration gets names by a function `EnumNames` beside it (a friend, for one nested in a class):
///
///     constexpr auto EnumNames(eSuit) { return NamesInOrder<eSuit>("HEART", "DIAMOND", "CLOVER", "PIKE"); }
///     constexpr auto EnumNames(eCode) { return NamesOf<eCode>({{eCode::OK, "OK"}, {eCode::LOST, "LOST"}}); }
///
/// It can then be printed by `ToString` and fmt, and read by `ParseEnum` and from layouts.
namespace ottra {

template <class Enum>
struct EnumEntry {
    Enum value;
    std::string_view name;
};

template <class Enum, std::size_t N>
constexpr std::array<EnumEntry<Enum>, N> NamesOf(const EnumEntry<Enum> (&entries)[N]) {
    return std::to_array(entries);
}

/// The table of an enumeration whose members count up from 0.
template <class Enum, class... Names>
constexpr std::array<EnumEntry<Enum>, sizeof...(Names)> NamesInOrder(Names... names) {
    int next = 0;
    return {EnumEntry<Enum>{static_cast<Enum>(next++), names}...};
}

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) { EnumNames(value); };

/// Every member with its name, in the table's order.
template <NamedEnum Enum>
inline constexpr auto ENUM_ENTRIES = EnumNames(Enum{});

/// The member's name, or the number in decimal for a value that is no member.
template <NamedEnum Enum>
std::string ToString(Enum value) {
    for (const auto& entry : ENUM_ENTRIES<Enum>) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<Enum>>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : ENUM_ENTRIES<Enum>) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnumIgnoringCase(std::string_view name) {
    for (const auto& entry : ENUM_ENTRIES<Enum>) {
        if (EqualsIgnoringCase(entry.name, name)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace ottra

template <ottra::NamedEnum Enum>
struct fmt::formatter<Enum> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(Enum value, Context& context) const {
        return fmt::formatter<fmt::string_view>::format(ottra::ToString(value), context);
    }
};
