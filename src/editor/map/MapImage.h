#pragma once

#include "editor/map/Rect.h"
#include "engine/resources/Sprite.h"

namespace ottra::editor::map {

/// One tile of the map's background: where it lies and its picture, which is null when the bank has too few.
struct MapImage {
    map::Rect rect;
    SpritePtr sprite;
};

using IMapImage = MapImage;

}  // namespace ottra::editor::map
