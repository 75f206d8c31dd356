#pragma once

#include <vector>

#include "editor/map/MapEditorBehaviour.h"
#include "editor/map/MapImage.h"

namespace ottra::editor::map {

/// The pictures of the map's background, laid out in columns of three tiles from x = 0 to the right. Columns past
/// the pictures supplied repeat those after the first.
class MapImageBank final : public MapEditorBehaviour {
public:
    static void Describe(Schema<MapImageBank>& schema);

    /// World units of one tile, and tiles in a column.
    static constexpr int PART_WIDTH = 2048;
    static constexpr int PART_HEIGHT = 512;
    static constexpr int VERT_PARTS_COUNT = 3;
    /// The fewest pictures that fill the first column and one to repeat.
    static constexpr int MIN_IMAGES = 2 * VERT_PARTS_COUNT;

    int PartWidth() const { return PART_WIDTH; }
    int PartHeight() const { return PART_HEIGHT; }
    int VertPartsCount() const { return VERT_PARTS_COUNT; }

    /// The three tiles of a column, bottom first.
    std::vector<MapImage> GetImagesByIndex(int index) const;
    /// The whole column.
    static Rect GetRectByIndex(int index);
    /// The tiles of every column from that of `xFrom` to that of `xTo`. Columns left of 0 have no tiles.
    std::vector<MapImage> GetImagesByXRange(float xFrom, float xTo) const;
    std::vector<MapImage> GetImagesByIndexRange(int indexFrom, int indexTo) const;
    /// Null while the bank has fewer than `MIN_IMAGES`.
    SpritePtr GetSpriteByIndex(int index) const;
    /// The column of x, the fraction dropped toward zero: everything from -2048 to 2048 falls in column 0.
    static int XToIndex(float x);

private:
    std::vector<SpritePtr> _sprites;  ///< Column by column, each from its top tile down.
};

using IMapImageBank = MapImageBank;

}  // namespace ottra::editor::map
