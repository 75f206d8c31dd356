/*
 * Turns a hex colour into a Color, rejecting text that is not hex digits to its end.
 */
#include "engine/HexColor.h"

#include <charconv>
#include <cstdint>

namespace ottra {

std::optional<Color> ParseHexColor(std::string_view text) {
    const char* const end = text.data() + text.size();
    std::uint32_t value = 0;
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // With alpha, the low byte is split off: "#FF000080" gives 0xFF0000 and 128 / 255.
    return text.size() == 7 ? Color::FromRgb(value)
                            : Color::FromRgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}  // namespace ottra
