/*
 * Turns styled characters into glyphs and sprites with a place in the box. Shape measures the
 * whole text at full size with each pen at the origin; FittingScale then looks for a scale at
 * which the broken lines fit, and LayOutText breaks them once more at that scale. Sizes stay
 * unscaled until Place multiplies them, so line breaking compares full-size widths with a box
 * divided by the scale.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"
#include "engine/text/Font.h"

namespace ottra {
namespace {

/// In font sizes.
constexpr float INLINE_SPRITE_HEIGHT = 1.1f;
constexpr float INLINE_SPRITE_MARGIN = 0.06f;
/// Keeps a text from wrapping or shrinking in a box that was made just its size.
constexpr float ROUNDING_SLACK = 0.01f;
constexpr int FITTING_ROUNDS = 6;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || code == U'\r';
}

/// The characters from `begin` up to `end`, at full size.
struct Line {
    // Both count from the start of the whole text, not from the start of the paragraph's line.
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< Without the blanks at its end.
    float fontSize = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsAWord = false;
};

/// Gives every character its glyph, advance and ink, as if its pen stood at the origin.
std::vector<TextCharacter> Shape(std::span<const StyledCharacter> text, const Font& font, float letterSpacing) {
    std::vector<TextCharacter> characters;
    characters.reserve(text.size());
    for (const StyledCharacter& styled : text) {
        TextCharacter shaped{styled};
        if (styled.sprite) {
            // The height follows the font size and the width keeps the sprite's proportions: 64 by
            // 32 at font size 20 becomes 44 by 22, with an advance of 46.4.
            const Vec2 size = styled.sprite->size * (styled.size * INLINE_SPRITE_HEIGHT / styled.sprite->size.y);
            shaped.advance = size.x + 2 * INLINE_SPRITE_MARGIN * styled.size;
            // Centred on half the capital height, so that the sprite is level with the middle of
            // the capitals beside it.
            shaped.ink = Rect::FromCenter(Vec2(shaped.advance, font.CapitalHeight() * styled.size) / 2.0f, size);
        } else if (styled.code != U'\n' && styled.code != U'\r') {
            // A tab takes the glyph of a space. Line breaks skip this branch and keep a null glyph
            // and no advance.
            shaped.glyph = &font.GlyphOf(IsBlank(styled.code) ? U' ' : styled.code);
            shaped.advance = (shaped.glyph->Advance() + letterSpacing) * styled.size;
            shaped.ink = {shaped.glyph->Ink().min * styled.size, shaped.glyph->Ink().max * styled.size};
            // Kerning goes into the advance of the character before, which moves this one. After a
            // sprite or a line break there is no glyph to kern with.
            if (!characters.empty() && characters.back().glyph) {
                characters.back().advance += shaped.glyph->KerningAfter(*characters.back().glyph) * styled.size;
            }
        }
        characters.push_back(std::move(shaped));
    }
    return characters;
}

/// The longest line from `begin` that keeps within `maxWidth`, though never less than one character.
Line NextLine(std::span<const TextCharacter> characters, std::size_t begin, float maxWidth, bool& splitsAWord) {
    Line line{begin, begin};
    Line upToLastBreak = line;
    float pen = 0;
    for (const TextCharacter& character : characters.subspan(begin)) {
        pen += character.advance;
        // Blanks add to the pen but cannot overflow a line, so they hang over its edge and are
        // left out of its width.
        if (!IsBlank(character.code)) {
            // With advances of 10 and a limit of 45, "ab cd" overflows at the d, where the pen
            // reaches 50. The line goes back to the break after the blank, with a width of 20, and
            // c starts the next one. The check on the line's end lets the first character through
            // however wide it is.
            if (pen > maxWidth && line.end > begin) {
                splitsAWord |= upToLastBreak.end == begin;
                return upToLastBreak.end > begin ? upToLastBreak : line;
            }
            line.width = pen;
        }
        // Blanks count here, so a line that holds just a line break still has a height.
        line.fontSize = std::max(line.fontSize, character.size);
        ++line.end;
        if (character.code == U'\n') {
            break;
        }
        // A hyphen that starts the line or follows a blank is no place to break, which keeps a
        // minus sign with its number. The end has already moved on, so the character before the
        // hyphen is two behind it.
        const bool joinsWords =
            character.code == U'-' && line.end - begin > 1 && !IsBlank(characters[line.end - 2].code);
        if (IsBlank(character.code) || joinsWords) {
            upToLastBreak = line;
        }
    }
    return line;
}

/// Breaks the lines as they would break with the text at `scale`.
Paragraph BreakLines(std::span<const TextCharacter> characters, const TextOptions& options, float scale) {
    const bool isLimited = options.wraps && options.box.Width() > 0;
    // The box grows instead of the text shrinking: 200 units at a scale of 0.5 let full-size lines
    // run to 400.02.
    const float maxWidth =
        isLimited ? (options.box.Width() + ROUNDING_SLACK) / scale : std::numeric_limits<float>::max();
    Paragraph paragraph;
    // Ends because NextLine takes at least one character. An empty text gives no lines and no
    // size.
    for (std::size_t begin = 0; begin < characters.size();) {
        const Line line = NextLine(characters, begin, maxWidth, paragraph.splitsAWord);
        paragraph.lines.push_back(line);
        paragraph.size = {std::max(paragraph.size.x, line.width),
                          paragraph.size.y + line.fontSize * options.lineHeight};
        begin = line.end;
    }
    return paragraph;
}

// A split word counts as not fitting, so the text shrinks before it breaks inside a word.
bool Fits(const Paragraph& paragraph, Vec2 room, float scale) {
    const Vec2 excess = paragraph.size * scale - room - ROUNDING_SLACK;
    // A single line is as high as the author meant it to be, whatever its box.
    const bool isTooHigh = room.y > 0 && excess.y > 0 && paragraph.lines.size() > 1;
    return !paragraph.splitsAWord && !isTooHigh && !(room.x > 0 && excess.x > 0);
}

// Halves the range between the least scale and 1, taking it that whatever fits at one scale fits
// at a smaller one. From 0.5, six rounds leave a range of about 0.008. The result is a scale that
// was found to fit, or the least scale itself, untested, when no round fitted.
float FittingScale(std::span<const TextCharacter> characters, const TextOptions& options) {
    const auto fitsAt = [&](float scale) {
        return Fits(BreakLines(characters, options, scale), options.box.Size(), scale);
    };
    if (options.leastScale >= 1 || fitsAt(1)) {
        return 1;
    }
    float small = options.leastScale;
    float tooLarge = 1;
    for (int round = 0; round < FITTING_ROUNDS; ++round) {
        const float middle = (small + tooLarge) / 2;
        (fitsAt(middle) ? small : tooLarge) = middle;
    }
    return small;
}

// Call it once for a character, since it scales the values in place and turns the ink from
// relative to the pen into a position in the label.
void Place(TextCharacter& character, int line, Vec2 pen, float scale) {
    character.line = line;
    character.pen = pen;
    character.size *= scale;
    character.advance *= scale;
    const Rect ink{pen + character.ink.min * scale, pen + character.ink.max * scale};
    character.ink = ink;
    character.quad = {ink.min, ink.At({0, 1}), ink.max, ink.At({1, 0})};
}

/// 0, a half or 1, for the three members of either alignment.
template <class Alignment>
float ShareOf(Alignment alignment) {
    // Relies on the enumerators keeping their order from 0 to 2.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, const Font& font, const TextOptions& options) {
    TextLayout layout{.characters = Shape(text, font, options.letterSpacing)};
    const float scale = FittingScale(layout.characters, options);
    const Paragraph paragraph = BreakLines(layout.characters, options, scale);
    layout.lineCount = Count(paragraph.lines);
    layout.size = paragraph.size * scale;

    const Rect& box = options.box;
    // With MIDDLE, a text 40 high in a box of 100 starts 30 below the box's top. In a box without
    // height it starts 20 above that line.
    float top = box.max.y - (box.Height() - layout.size.y) * ShareOf(options.verticalAlign);
    for (int number = 0; const Line& line : paragraph.lines) {
        const float fontSize = line.fontSize * scale;
        // At font size 20, a line height of 1.2 and capitals of 0.7, the baseline is 19 below the
        // top. The capitals then reach up to 5 below it, with 5 left under them.
        Vec2 pen(box.min.x + (box.Width() - line.width * scale) * ShareOf(options.align),
                 top - fontSize * (options.lineHeight + font.CapitalHeight()) / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Place(layout.characters[i], number, pen, scale);
            // Place has already scaled this advance, so it has to come first.
            pen.x += layout.characters[i].advance;
        }
        top -= fontSize * options.lineHeight;
        ++number;
    }
    return layout;
}

}  // namespace ottra
