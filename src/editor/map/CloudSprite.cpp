/*
 * Holds the atlas layout as fixed numbers; v grows upwards, so the top picture spans v from 0.75
 * to 1.
 */
#include "editor/map/CloudSprite.h"

namespace ottra::editor::map {

std::array<CloudSprite, 4> CloudSprite::AtlasSprites() {
    return {CloudSprite(512, 256, 342, 169, {0, 0.75f}, {1, 1}), CloudSprite(512, 256, 285, 159, {0, 0.5f}, {1, 0.75f}),
            CloudSprite(512, 256, 351, 185, {0, 0.25f}, {1, 0.5f}),
            CloudSprite(512, 256, 512, 233, {0, 0}, {1, 0.25f})};
}

}  // namespace ottra::editor::map
