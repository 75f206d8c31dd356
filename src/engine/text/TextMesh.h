#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/text/TextLayout.h"

namespace ottra {

class Painter;

/// What lies around and behind the letters. Lengths are in the label's units.
struct TextEffects {
    float outline = 0;
    Color outlineColor = Color::BLACK;
    Vec2 shadow;  ///< Its offset; zero is no shadow.
    Color shadowColor = Color::BLACK.WithAlpha(0.4f);
};

/// A laid-out text as pictures rasterised for the size that it has on screen.
class TextMesh {
public:
    /// The layout or the effects' lengths have changed.
    void Invalidate() { _isBuilt = false; }

    /// `color` is that of the letters without a colour tag; its alpha is not used.
    void Draw(Painter& painter, const TextLayout& layout, const TextEffects& effects, Color color);

private:
    struct Piece {
        std::shared_ptr<const Picture> picture;
        std::array<Vec2, 4> corners;
        std::optional<Color> color;
    };

    float ChooseResolution(const Painter& painter);
    void Build(const TextLayout& layout, float outline);
    Piece PieceOf(const TextCharacter& character, float outline) const;

    bool _isBuilt = false;
    float _resolution = 0;  ///< The pixels for a unit that the pieces were made for.
    float _lastPixelsPerUnit = 0;
    std::vector<Piece> _letters;
    std::vector<Piece> _outlines;  ///< Empty without an outline.
};

}  // namespace ottra
