#pragma once

#include <filesystem>

#include "engine/Math.h"
#include "engine/resources/Bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace ottra {

/// FreeType's view of one font file. Nothing is hinted, so a text has the same proportions at every size.
class Typeface {
public:
    static constexpr unsigned MISSING = 0;

    /// In fractions of the font size.
    struct Metrics {
        float advance = 0;
        Rect ink;
    };

    /// Throws when the file is no scalable font.
    explicit Typeface(const std::filesystem::path& file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    unsigned IndexOf(char32_t character) const;
    Metrics Measure(unsigned index);
    /// In fractions of the font size.
    float Kerning(unsigned left, unsigned right) const;

    /// White on clear, grown by `outline` on every side. All in pixels; `pen` counts from the bottom left corner.
    Bitmap Rasterise(unsigned index, float size, float outline, Vec2 pen, glm::ivec2 bitmapSize);

private:
    float InFontSizes(long fontUnits) const;

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
};

}  // namespace ottra
