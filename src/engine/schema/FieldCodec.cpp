/*
 * Turns the text of a field into a plain value, or fails through the context with a message that
 * quotes the text. PlainCodec picks a branch by type at compile time; single values go through
 * ParseOrFail, and groups of numbers through ParseNumbers, which also checks how many there are.
 * SplitList serves the codec for vectors, cutting a text into items that are then parsed one by
 * one.
 */
#include "engine/schema/FieldCodec.h"

#include <fmt/format.h>

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/HexColor.h"

namespace ottra {
namespace {

template <class T>
T ParseOrFail(std::string_view text, const FieldContext& context, std::string_view expected) {
    const std::optional<T> value = Parse<T>(text);
    if (!value) {
        context.Fail(fmt::format("'{}' is not {}", text, expected));
    }
    // Relies on Fail not returning, as the value may be empty otherwise.
    return *value;
}

std::vector<float> ParseNumbers(std::string_view text, const FieldContext& context, std::size_t fewest,
                                std::size_t most, std::string_view form) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) {
        numbers.push_back(ParseOrFail<float>(word, context, "a number"));
    }
    // The branches below index the result without checks, so their limits must match the numbers
    // they use.
    if (numbers.size() < fewest || numbers.size() > most) {
        context.Fail(fmt::format("'{}' is not of the form {}", text, form));
    }
    return numbers;
}

}  // namespace

template <class T>
T PlainCodec<T>::Parse(std::string_view text, const FieldContext& context) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseOrFail<T>(text, context, "true or false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ParseOrFail<T>(text, context, std::is_integral_v<T> ? "a whole number" : "a number");
    } else if constexpr (std::is_same_v<T, Vec2>) {
        const auto n = ParseNumbers(text, context, 1, 2, "'x y'");
        // A lone number is both front and back, so "5" gives (5, 5).
        return {n.front(), n.back()};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        const auto n = ParseNumbers(text, context, 2, 3, "'x y z'");
        // Without a third number z is 0.
        return {n[0], n[1], n.size() > 2 ? n[2] : 0};
    } else if constexpr (std::is_same_v<T, Rect>) {
        const auto n = ParseNumbers(text, context, 4, 4, "'left bottom right top'");
        return {{n[0], n[1]}, {n[2], n[3]}};
    } else {
        // The '#' settles the form: a bad hex colour fails here and is not tried as numbers.
        if (text.starts_with('#')) {
            const std::optional<Color> color = ParseHexColor(text);
            if (!color) {
                context.Fail(fmt::format("'{}' is not of the form '#RRGGBB' or '#RRGGBBAA'", text));
            }
            return *color;
        }
        const auto n = ParseNumbers(text, context, 3, 4, "'#RRGGBB' or 'r g b a'");
        // Three numbers give an alpha of 1.
        return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
    }
}

// Parse is defined only in this source file, so a type that the header derives from PlainCodec
// needs its line here or it will not link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;

std::vector<std::string> detail::SplitList(std::string_view text, bool itemsHoldSpaces) {
    // "1 2 3" is cut into three words. When items hold spaces, "0 0, 10 5" gives "0 0" and "10 5",
    // and "0 0" without a comma stays one item.
    if (Trim(text).empty() || (!itemsHoldSpaces && !Contains(text, ","))) {
        return SplitWords(text);
    }
    std::vector<std::string> items;
    for (const std::string& piece : Split(text, ",")) {
        items.emplace_back(Trim(piece));
    }
    return items;
}

}  // namespace ottra
