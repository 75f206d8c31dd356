/*
 * Lays the background pictures out as a grid of tiles. Queries by x are turned into column
 * indexes, and one loop over columns and rows then pairs each tile's rectangle with a picture from
 * the flat list.
 */
#include "editor/map/MapImageBank.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::map {

void MapImageBank::Describe(Schema<MapImageBank>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("sprites", &MapImageBank::_sprites);
}

std::vector<MapImage> MapImageBank::GetImagesByIndex(int index) const {
    return GetImagesByIndexRange(index, index);
}

Rect MapImageBank::GetRectByIndex(int index) {
    return {(static_cast<float>(index) + 0.5f) * PART_WIDTH, PART_HEIGHT * VERT_PARTS_COUNT / 2.0f, PART_WIDTH,
            PART_HEIGHT * VERT_PARTS_COUNT};
}

std::vector<MapImage> MapImageBank::GetImagesByXRange(float xFrom, float xTo) const {
    return GetImagesByIndexRange(XToIndex(xFrom), XToIndex(xTo));
}

std::vector<MapImage> MapImageBank::GetImagesByIndexRange(int indexFrom, int indexTo) const {
    std::vector<MapImage> images;
    // There is no column below 0: a region that reaches that far gets no tiles there.
    for (int column = std::max(indexFrom, 0); column <= indexTo; ++column) {
        for (int row = 0; row < VERT_PARTS_COUNT; ++row) {
            const Rect rect((static_cast<float>(column) + 0.5f) * PART_WIDTH,
                            (static_cast<float>(row) + 0.5f) * PART_HEIGHT, PART_WIDTH, PART_HEIGHT);
            // Rows count upward from the bottom while the pictures are stored from the top down:
            // in column 1, row 0 takes picture 5 and row 2 takes picture 3.
            images.push_back({rect, GetSpriteByIndex(VERT_PARTS_COUNT * column + VERT_PARTS_COUNT - 1 - row)});
        }
    }
    return images;
}

SpritePtr MapImageBank::GetSpriteByIndex(int index) const {
    const int count = Count(_sprites);
    if (count < MIN_IMAGES || index < 0) {
        return nullptr;
    }
    if (index >= count) {
        // The first column is left out of the repetition. With 9 pictures, index 9 becomes 6 % 6 +
        // 3 = 3 and index 13 becomes 10 % 6 + 3 = 7. The MIN_IMAGES check above keeps the divisor
        // at 3 or more.
        index = (index - VERT_PARTS_COUNT) % (count - VERT_PARTS_COUNT) + VERT_PARTS_COUNT;
    }
    return _sprites[static_cast<std::size_t>(index)];
}

int MapImageBank::XToIndex(float x) {
    return TruncateToInt(x / PART_WIDTH);
}

}  // namespace ottra::editor::map
