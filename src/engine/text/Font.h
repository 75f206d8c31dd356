#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/resources/Picture.h"

namespace ottra {

class Typeface;

/// How a glyph is to be rasterised. The steps are coarse, so that nearly equal wishes share one picture.
struct GlyphStyle {
    static constexpr int STEPS_PER_PIXEL = 4;

    // All in those steps.
    int size = 0;
    int outline = 0;  ///< How far the shape is grown on every side.
    int shift = 0;    ///< To the right, by less than a pixel.

    auto operator<=>(const GlyphStyle&) const = default;
};

struct GlyphPicture {
    std::shared_ptr<const Picture> picture;
    Rect bounds;  ///< Whole pixels from the pen, which stands on the baseline.
};

/// One character's shape. Lengths are fractions of the font size, from the pen.
class Glyph {
public:
    Glyph(std::shared_ptr<Typeface> typeface, unsigned index);

    float Advance() const { return _advance; }
    /// Empty for a blank.
    const Rect& Ink() const { return _ink; }
    /// What to add to the previous glyph's advance.
    float KerningAfter(const Glyph& previous) const;

    /// White on clear. Cheap: the pixels are made only when they are shown.
    const GlyphPicture& Rasterised(const GlyphStyle& style) const;

private:
    std::shared_ptr<Typeface> _typeface;
    unsigned _index;
    float _advance = 0;
    Rect _ink;
    mutable std::map<GlyphStyle, GlyphPicture> _pictures;
};

/// A font file, from `Resources::FindFont`.
class Font {
public:
    /// `fallback` lends the glyphs that this font lacks, and may be null. Throws when the file is no font.
    Font(const std::filesystem::path& file, std::shared_ptr<const Font> fallback);

    /// Lasts as long as the font.
    const Glyph& GlyphOf(char32_t character) const;
    /// As a fraction of the font size.
    float CapitalHeight() const { return GlyphOf(U'H').Ink().max.y; }

private:
    std::shared_ptr<Typeface> _typeface;
    std::shared_ptr<const Font> _fallback;
    mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace ottra
