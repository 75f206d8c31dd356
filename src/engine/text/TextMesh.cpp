#include "engine/text/TextMesh.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "engine/draw/Painter.h"
#include "engine/text/Font.h"

namespace ottra {
namespace {

/// Pixels. Larger letters are enlarged from this size.
constexpr float LARGEST_RASTER_SIZE = 320;
/// Pixels. Smaller letters are rasterised at their place between two pixels, or their spacing would look uneven.
constexpr float FINE_PLACEMENT_BELOW = 36;
/// How much a text may be enlarged in mid-animation before it is rasterised anew.
constexpr float GROWTH_STEP = 1.25f;

bool AreAlike(float a, float b) {
    return std::abs(a - b) <= 1e-4f * std::max(a, b);
}

int InSteps(float pixels) {
    return RoundToInt(pixels * GlyphStyle::STEPS_PER_PIXEL);
}

/// From the character's straight place to wherever its quad has been moved.
Affine BendOf(const TextCharacter& character) {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = character.quad;
    Affine bend{(bottomRight - bottomLeft) / character.ink.Width(), (topLeft - bottomLeft) / character.ink.Height()};
    bend.origin = bottomLeft - bend.Vector(character.ink.min);
    return bend;
}

/// A tag's transparency goes for the outline and the shadow too.
Color FadedLike(Color color, const std::optional<Color>& tagged) {
    return tagged ? color.WithAlpha(color.a * tagged->a) : color;
}

}  // namespace

void TextMesh::Draw(Painter& painter, const TextLayout& layout, const TextEffects& effects, Color color) {
    const float resolution = ChooseResolution(painter);
    if (resolution <= 0) {
        return;
    }
    if (!_isBuilt || !AreAlike(resolution, _resolution)) {
        _resolution = resolution;
        Build(layout, effects.outline);
    }
    if (AreAlike(_resolution, painter.PixelsPerUnit()) && painter.ToScreen().x.y == 0) {
        painter.SnapToPixels();
    }

    if (effects.shadow != Vec2()) {
        for (const Piece& piece : _outlines.empty() ? _letters : _outlines) {
            std::array<Vec2, 4> corners = piece.corners;
            for (Vec2& corner : corners) {
                corner += effects.shadow;
            }
            painter.DrawGlyph(*piece.picture, corners, FadedLike(effects.shadowColor, piece.color));
        }
    }
    for (const Piece& piece : _outlines) {
        painter.DrawGlyph(*piece.picture, piece.corners, FadedLike(effects.outlineColor, piece.color));
    }
    for (const Piece& piece : _letters) {
        painter.DrawGlyph(*piece.picture, piece.corners, piece.color.value_or(color.WithAlpha(1)));
    }
    for (const TextCharacter& character : layout.characters) {
        if (character.sprite) {
            const Color tint = FadedLike(Color::WHITE, character.color);
            const auto& quad = character.quad;
            painter.DrawQuad({Vertex{quad[0], {0, 0}, tint}, Vertex{quad[1], {0, 1}, tint},
                              Vertex{quad[2], {1, 1}, tint}, Vertex{quad[3], {1, 0}, tint}},
                             character.sprite.get());
        }
    }
}

float TextMesh::ChooseResolution(const Painter& painter) {
    const float shown = painter.PixelsPerUnit();
    const float before = std::exchange(_lastPixelsPerUnit, shown);
    if (_resolution == 0 || AreAlike(shown, before)) {
        return shown;
    }
    // The scale is in motion. Following it frame by frame would flood the atlas, so the text is rasterised in few,
    // generous steps until it comes to rest.
    if (shown <= _resolution * GROWTH_STEP) {
        return _resolution;
    }
    const float usual = painter.UsualPixelsPerUnit();
    return shown <= usual ? usual : shown * GROWTH_STEP;
}

void TextMesh::Build(const TextLayout& layout, float outline) {
    _letters.clear();
    _outlines.clear();
    for (const TextCharacter& character : layout.characters) {
        if (!character.glyph || !character.IsVisible()) {
            continue;
        }
        _letters.push_back(PieceOf(character, 0));
        if (outline > 0) {
            _outlines.push_back(PieceOf(character, outline));
        }
    }
    _isBuilt = true;
}

TextMesh::Piece TextMesh::PieceOf(const TextCharacter& character, float outline) const {
    const float resolution = std::min(_resolution, LARGEST_RASTER_SIZE / std::max(character.size, 2 * outline));
    const float size = character.size * resolution;
    const Vec2 exactPen = character.pen * resolution;
    Vec2 pen(std::round(exactPen.x), std::round(exactPen.y));
    GlyphStyle style{.size = InSteps(size), .outline = InSteps(outline * resolution)};
    if (size < FINE_PLACEMENT_BELOW) {
        // Half pixels are fine enough, and take half the pictures that quarters would.
        const float halves = std::round(exactPen.x * 2) / 2;
        pen.x = std::floor(halves);
        style.shift = InSteps(halves - pen.x);
    }

    const GlyphPicture& glyph = character.glyph->Rasterised(style);
    const Affine place = BendOf(character) * Affine::FromPose(pen / resolution, 0, Vec2(1 / resolution));
    const auto corner = [&](Vec2 fraction) { return place.Point(glyph.bounds.At(fraction)); };
    return {glyph.picture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, character.color};
}

}  // namespace ottra
