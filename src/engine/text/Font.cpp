/*
 * Hands out glyphs by character and their pictures by style, making each on first request and
 * keeping it. A `Font` asks its typeface for the character's index and turns to the fallback if
 * there is none; the `Glyph` then works out how large a picture must be, while the pixels wait for
 * `Paint`.
 */
#include "engine/text/Font.h"

#include <utility>

#include "base/Numbers.h"
#include "engine/text/Typeface.h"

namespace ottra {
namespace {

/// Beyond this many styles of one glyph, those that nothing shows any more are forgotten.
constexpr std::size_t MAX_KEPT_STYLES = 64;

float InPixels(int steps) {
    return static_cast<float>(steps) / GlyphStyle::STEPS_PER_PIXEL;
}

// Shares the typeface, so a picture can still be painted after its glyph and font are gone.
class RasterisedGlyph final : public Picture {
public:
    RasterisedGlyph(std::shared_ptr<Typeface> typeface, unsigned index, const GlyphStyle& style, const Rect& bounds)
        : Picture(RoundToInt(bounds.Width()), RoundToInt(bounds.Height())),
          _typeface(std::move(typeface)),
          _index(index),
          _style(style),
          _pen(Vec2(InPixels(style.shift), 0) - bounds.min) {}

    Bitmap Paint() const override {
        return _typeface->Rasterise(_index, InPixels(_style.size), InPixels(_style.outline), _pen, {Width(), Height()});
    }

private:
    std::shared_ptr<Typeface> _typeface;
    unsigned _index;
    GlyphStyle _style;
    Vec2 _pen;
};

}  // namespace

Glyph::Glyph(std::shared_ptr<Typeface> typeface, unsigned index) : _typeface(std::move(typeface)), _index(index) {
    // Measured through the member, as the parameter has been moved from.
    const Typeface::Metrics metrics = _typeface->Measure(index);
    _advance = metrics.advance;
    _ink = metrics.ink;
}

// Indices mean nothing across typefaces, so a pair that is split between a font and its fallback
// gets no kerning.
float Glyph::KerningAfter(const Glyph& previous) const {
    return previous._typeface == _typeface ? _typeface->Kerning(previous._index, _index) : 0;
}

const GlyphPicture& Glyph::Rasterised(const GlyphStyle& style) const {
    if (const auto found = _pictures.find(style); found != _pictures.end()) {
        return found->second;
    }
    // A use count of 1 means that only this map holds the picture. Those in use stay, even beyond
    // the limit, but a returned reference may die here in a later call, so keep a copy of the
    // picture instead.
    if (_pictures.size() >= MAX_KEPT_STYLES) {
        std::erase_if(_pictures, [](const auto& entry) { return entry.second.picture.use_count() == 1; });
    }
    // A clear pixel all round lets the edge fade out when the glyph is turned or scaled.
    const Affine toPixels = Affine::FromPose({InPixels(style.shift), 0}, 0, Vec2(InPixels(style.size)));
    const Rect ink = toPixels.Bounds(_ink).Grown(Vec2(InPixels(style.outline) + 1));
    // Rounded outwards to whole pixels. With size 80, shift 2 and no outline, ink from 0.1 to 0.6
    // spans 2.5 to 12.5 pixels, grows to 1.5 to 13.5 and ends as 1 to 14.
    const Rect bounds{{std::floor(ink.min.x), std::floor(ink.min.y)}, {std::ceil(ink.max.x), std::ceil(ink.max.y)}};
    return _pictures[style] = {std::make_shared<RasterisedGlyph>(_typeface, _index, style, bounds), bounds};
}

Font::Font(const std::filesystem::path& file, std::shared_ptr<const Font> fallback)
    : _typeface(std::make_shared<Typeface>(file)), _fallback(std::move(fallback)) {}

const Glyph& Font::GlyphOf(char32_t character) const {
    if (const auto found = _glyphs.find(character); found != _glyphs.end()) {
        return found->second;
    }
    const unsigned index = _typeface->IndexOf(character);
    if (index == Typeface::MISSING && _fallback) {
        // The fallback keeps this glyph in its own map, and `_fallback` keeps that alive.
        return _fallback->GlyphOf(character);
    }
    return _glyphs.try_emplace(character, _typeface, index).first->second;
}

}  // namespace ottra
