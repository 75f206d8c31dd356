/*
 * Cuts, joins, compares and recodes text held as UTF-8 bytes. `DecodeUtf8` and `ToAscii` eat their
 * input through `TakeCharacter`, which removes at least one byte per call, so their loops end on
 * malformed text too. The case helpers change ASCII letters only and leave bytes from 0x80 up
 * alone, so longer characters survive a change of case.
 */
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace ottra {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// Takes one character off the front of `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    // `char` may be signed; without the cast, bytes from 0x80 up could turn negative and pass the
    // test for ASCII below.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // leads above 0xF4 go beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) {
        return REPLACEMENT_CHARACTER;
    }
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload: the mask is 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. 0xC3 0xA9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The unfitting byte stays in `text` to be read as a character of its own: 0xC3 followed
        // by "a" gives U+FFFD and then "a".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT_CHARACTER;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by the number of following bytes. A smaller result is an overlong form, as 0xE0 0x80
    // 0x80 would be for 0.
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < SMALLEST[following] || character > 0x10FFFF || isSurrogate ? REPLACEMENT_CHARACTER : character;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    // Blank text has to leave here, since `substr` throws on a start of `npos`.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t end = 0; (end = text.find_first_of(separators)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a,,b," cut at "," gives "a", "", "b" and
    // "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words = Split(text, WHITE_SPACE);
    std::erase(words, "");
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it changes nothing. The search goes on
    // behind each match and never looks at inserted text: "aaa" with "aa" replaced by "b" gives
    // "ba".
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC needs two following bytes: 0xE0 | 0x02, 0x80 | 0x02 and 0x80 | 0x2C make 0xE2
        // 0x82 0xAC.
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        constexpr unsigned LEAD[] = {0x00, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(LEAD[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
        }
    }
    return text;
}

std::string ToAscii(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character < 0x80) {
            result += static_cast<char>(character);
        } else {
            // The same count as the character's UTF-16 units. A malformed sequence arrives as
            // U+FFFD and gives one.
            result.append(character > 0xFFFF ? 2 : 1, '?');
        }
    }
    return result;
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const bool isLetter = LowerCase(c) != UpperCase(c);
        if (isLetter || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1})) {
            result += c;
        } else {
            // Works on bytes, not characters: a space becomes "%20", and U+00E9 becomes "%C3%A9".
            // The cast keeps high bytes from being formatted as negative numbers.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

}  // namespace ottra
