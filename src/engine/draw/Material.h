#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/resources/Sprite.h"

namespace ottra {

/// A look that many drawables share, so that one change reaches them all. To vary one, make a copy of it.
struct Material {
    Color color;             ///< Multiplies each drawable's own.
    float effectAmount = 0;  ///< The grey blend: 0 is full colour, 1 all grey.
    SpritePtr texture;       ///< When set, meshes show it instead of their own sprite.
};

/// In a layout, a field of this type takes any name; all fields that give the same name share one material.
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace ottra
