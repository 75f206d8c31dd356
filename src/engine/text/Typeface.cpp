/*
 * Reads a scalable font through FreeType, measures its glyphs in fractions of the font size and
 * draws them into bitmaps. IndexOf gives the glyph index that the other methods take. Measure and
 * Rasterise both load into the face's one glyph slot, so each call replaces the outline of the one
 * before. Outlines are loaded in font units, and Rasterise scales them itself, so the face needs
 * no size set.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <span>
#include <stdexcept>

#include "base/Numbers.h"

namespace ottra {
namespace {

/// FreeType's outlines count in 64ths of a pixel, its matrices in 65536ths.
constexpr float PIXEL = 64;
constexpr float MATRIX_ONE = 65536;

/// Adds the outline's coverage to the bitmap, in white.
void Fill(FT_Library library, FT_Outline& outline, Bitmap& bitmap) {
    FT_Raster_Params raster{};
    // Direct rendering hands spans to the callback instead of filling a FreeType bitmap. The clip
    // box keeps those spans within the bitmap that the callback writes to.
    raster.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    raster.clip_box = {0, 0, bitmap.width, bitmap.height};
    raster.user = &bitmap;
    raster.gray_spans = [](int y, int count, const FT_Span* spans, void* user) {
        Bitmap& target = *static_cast<Bitmap*>(user);
        for (const FT_Span& span : std::span(spans, static_cast<std::size_t>(count))) {
            // FreeType counts rows upwards and the bitmap downwards: in a height of 10, row 0 goes
            // to row 9.
            std::uint8_t* first = target.At(span.x, target.height - 1 - y);
            for (std::uint8_t& channel : std::span(first, std::size_t{span.len} * Bitmap::CHANNELS)) {
                // The fill and the band around it overlap, so sums are held to 255; 200 and 100
                // would otherwise wrap round to 44.
                channel = static_cast<std::uint8_t>(std::min(channel + span.coverage, 255));
            }
        }
    };
    FT_Outline_Render(library, &outline, &raster);
}

/// Adds a band of `radius` to either side of the outline.
void Stroke(FT_Library library, FT_Outline& outline, float radius, Bitmap& bitmap) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, RoundToInt(radius * PIXEL), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_UInt points = 0;
    FT_UInt contours = 0;
    FT_Outline band{};
    // If a step fails, the band is left out and the stroker is still released.
    if (FT_Stroker_ParseOutline(stroker, &outline, false) == 0 &&
        FT_Stroker_GetCounts(stroker, &points, &contours) == 0 &&
        FT_Outline_New(library, points, static_cast<FT_Int>(contours), &band) == 0) {
        // FT_Outline_New sets the counts to the room it made, while the export appends after them.
        // They have to start at zero.
        band.n_points = 0;
        band.n_contours = 0;
        FT_Stroker_Export(stroker, &band);
        Fill(library, band, bitmap);
        FT_Outline_Done(library, &band);
    }
    FT_Stroker_Done(stroker);
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    // The destructor does not run for a constructor that throws, so the library is released here.
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), 0, &_face) != 0 ||
        !FT_IS_SCALABLE(_face)) {
        FT_Done_FreeType(_library);
        throw std::runtime_error(file.string() + " is not a font");
    }
}

Typeface::~Typeface() {
    // This releases the face as well, which belongs to the library.
    FT_Done_FreeType(_library);
}

unsigned Typeface::IndexOf(char32_t character) const {
    // FreeType answers 0 for a character that the font lacks, which is MISSING.
    return FT_Get_Char_Index(_face, character);
}

Typeface::Metrics Typeface::Measure(unsigned index) {
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE) != 0) {
        return {};
    }
    FT_BBox box{};
    // The control box encloses the curves' control points, so it may be larger than the ink but
    // not smaller.
    FT_Outline_Get_CBox(&_face->glyph->outline, &box);
    return {InFontSizes(_face->glyph->metrics.horiAdvance),
            {{InFontSizes(box.xMin), InFontSizes(box.yMin)}, {InFontSizes(box.xMax), InFontSizes(box.yMax)}}};
}

float Typeface::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &kerning);
    return InFontSizes(kerning.x);
}

Bitmap Typeface::Rasterise(unsigned index, float size, float outline, Vec2 pen, glm::ivec2 bitmapSize) {
    Bitmap bitmap = Bitmap::Filled(bitmapSize.x, bitmapSize.y);
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE) != 0) {
        return bitmap;
    }
    FT_Outline& shape = _face->glyph->outline;
    // With 1000 units to the em and a size of 50, a glyph 700 units high becomes 2240 64ths, which
    // is 35 pixels.
    const FT_Fixed scale = RoundToInt(InFontSizes(1) * size * PIXEL * MATRIX_ONE);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Outline_Transform(&shape, &toPixels);
    // Follows the scaling because the pen is already in pixels.
    FT_Outline_Translate(&shape, RoundToInt(pen.x * PIXEL), RoundToInt(pen.y * PIXEL));
    Fill(_library, shape, bitmap);
    if (outline > 0) {
        Stroke(_library, shape, outline, bitmap);
    }
    return bitmap;
}

float Typeface::InFontSizes(long fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(_face->units_per_EM);
}

}  // namespace ottra
