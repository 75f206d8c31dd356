#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/resources/Sprite.h"

namespace ottra {

/// A character with what the tags around it have made of it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color{};  ///< Absent is the label's own.
    SpritePtr sprite{};            ///< Shown in the place of a glyph.
};

/// Reads these tags; anything else in angle brackets, and a tag that makes no sense, stays as text.
///
///     <size=70%> <size=-40> <size=+8> <size=30> </size>    of, from or instead of `fontSize`
///     <color=#E8664F> <color=#E8664F80> </color>
///     <sprite index=0> <sprite name=Coin>                  from `sprites`, or any of the game's
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize, std::span<const SpritePtr> sprites);

/// Takes every character as it is.
std::vector<StyledCharacter> ParsePlainText(std::string_view text, float fontSize);

}  // namespace ottra
