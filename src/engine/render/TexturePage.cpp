/*
 * Plans where pictures lie in a texture and paints the texels of single slots. Settling a picture
 * links both ways: the slot shares ownership of the picture, and the picture's placement points
 * back at the page until the page dies or another takes over. Painting needs nothing but the slot.
 */
#include "engine/render/TexturePage.h"

#include "base/Numbers.h"

namespace ottra {
namespace {

/// One texel of the smallest mip level. Slots lie on this grid, so that no level mixes two of them.
constexpr int GRID = 1 << (TexturePage::MIP_LEVELS - 1);
/// Half of such a texel is as far as filtering reaches beyond a picture's edge.
constexpr int PADDING = GRID / 2;

glm::ivec2 StoredSize(const Picture& picture, float detail) {
    const Vec2 size = Max(picture.Size() * detail, {1, 1});
    return {CeilToInt(size.x), CeilToInt(size.y)};
}

glm::ivec2 SlotSize(const Picture& picture, float detail) {
    // Adds the padding on both sides and rounds up to the grid of 4: 100 texels take 104, and 101
    // take 108.
    return (StoredSize(picture, detail) + 2 * PADDING + GRID - 1) / GRID * GRID;
}

}  // namespace

std::vector<Bitmap> TexturePage::Slot::Paint() const {
    Bitmap bitmap = picture->Paint();
    if (bitmap.width != pictureSize.x || bitmap.height != pictureSize.y) {
        bitmap = bitmap.Shrunk(pictureSize.x, pictureSize.y);
    }
    std::vector<Bitmap> levels;
    // `exchange` moves the unpadded pixels into a temporary, which is freed before the smaller
    // levels are made.
    levels.push_back(std::exchange(bitmap, {}).Padded(PADDING, size.x, size.y));
    for (int level = 1; level < MIP_LEVELS; ++level) {
        // Sides are multiples of the grid, so they halve without a remainder: 108, 54, 27.
        levels.push_back(levels.back().Shrunk(size.x >> level, size.y >> level));
    }
    return levels;
}

TexturePage::TexturePage(int id, int side) : _id(id), _size(side), _packer(side) {}

TexturePage::TexturePage(int id, const Picture& picture, float detail) : _id(id), _size(SlotSize(picture, detail)) {
    Settle(picture, detail, {0, 0});
}

TexturePage::~TexturePage() {
    for (const Slot& slot : _slots) {
        // The picture may have moved to another page for more detail; that newer placement must
        // survive.
        if (slot.picture->_placement.page == this) {
            slot.picture->_placement = {};
        }
    }
}

bool TexturePage::Add(const Picture& picture, float detail) {
    // A page made for one picture has no packer, and so refuses every other.
    const auto corner = _packer ? _packer->Allocate(SlotSize(picture, detail)) : std::nullopt;
    if (corner) {
        Settle(picture, detail, *corner);
    }
    return corner.has_value();
}

void TexturePage::Settle(const Picture& picture, float detail, glm::ivec2 corner) {
    const glm::ivec2 stored = StoredSize(picture, detail);
    _slots.push_back({picture.shared_from_this(), corner, SlotSize(picture, detail), stored});
    const Vec2 topLeft = Vec2(corner + PADDING) / Vec2(_size);
    const Vec2 bottomRight = Vec2(corner + PADDING + stored) / Vec2(_size);
    picture._placement = {this, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, detail};
}

}  // namespace ottra
