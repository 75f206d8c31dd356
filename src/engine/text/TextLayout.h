#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/EnumNames.h"
#include "engine/text/RichText.h"

namespace ottra {

class Font;
class Glyph;

enum class eAlign { LEFT, CENTER, RIGHT };
enum class eVerticalAlign { TOP, MIDDLE, BOTTOM };

constexpr auto EnumNames(eAlign) {
    return NamesInOrder<eAlign>("LEFT", "CENTER", "RIGHT");
}
constexpr auto EnumNames(eVerticalAlign) {
    return NamesInOrder<eVerticalAlign>("TOP", "MIDDLE", "BOTTOM");
}

struct TextOptions {
    /// A side of length 0 sets no limit, and the text is aligned to that line.
    Rect box;
    eAlign align = eAlign::CENTER;
    eVerticalAlign verticalAlign = eVerticalAlign::MIDDLE;
    bool wraps = true;
    /// How far the text may shrink to fit into the box; 1 forbids it.
    float leastScale = 1;
    /// A line's height in font sizes. Its capitals stand in the middle of it.
    float lineHeight = 1.2f;
    /// Added to every advance, in font sizes.
    float letterSpacing = 0;
};

/// A character in its place. Positions are in the label's own space.
struct TextCharacter : StyledCharacter {
    const Glyph* glyph = nullptr;  ///< Null for an inline sprite and a line break.
    int line = 0;
    Vec2 pen;  ///< Where it starts; y is its line's baseline.
    float advance = 0;
    Rect ink;  ///< What it covers when nothing bends it; empty for a blank.
    /// Its corners as they are drawn: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> quad{};

    bool IsVisible() const { return !ink.IsEmpty(); }
};

struct TextLayout {
    /// One for each character of the text, blanks and line breaks included, tags not.
    std::vector<TextCharacter> characters;
    int lineCount = 0;
    Vec2 size;
};

/// Breaks lines at blanks, after hyphens and, in a word wider than the box, anywhere.
TextLayout LayOutText(std::span<const StyledCharacter> text, const Font& font, const TextOptions& options);

}  // namespace ottra
