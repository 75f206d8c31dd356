#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "engine/Math.h"
#include "engine/resources/ResourceCodecs.h"

namespace ottra {

class Picture;
struct Sprite;

/// How sprites are held and passed; null is no sprite. In a layout, a field of this type takes the sprite's name.
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture with a size in design units. The game's own come from `Resources::GetSprite`.
struct Sprite {
    /// The margins that keep their size when a nine-slice is stretched, in design units.
    struct Border {
        Vec2 leftBottom;
        Vec2 rightTop;

        bool IsNone() const { return leftBottom == Vec2() && rightTop == Vec2(); }
    };

    /// From a downloaded picture file, at one unit a pixel; null when the bytes are no picture.
    /// For another size or pivot, copy the sprite and change the copy: the two share their pixels.
    static SpritePtr Decode(std::string name, ByteView file);

    /// Its natural rectangle, with the pivot at the origin.
    Rect Bounds() const { return Rect::FromSize(-size * pivot, size); }

    std::string name;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};  ///< Fractions of the size.
    Border border;
    std::shared_ptr<const Picture> picture;
};

}  // namespace ottra
