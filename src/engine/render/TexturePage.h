#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/SkylinePacker.h"
#include "engine/resources/Picture.h"

namespace ottra {

/// The plan of one texture: which pictures lie where. It holds no pixels, and only ever grows.
class TexturePage {
public:
    /// The full size, a half and a quarter.
    static constexpr int MIP_LEVELS = 3;

    struct Slot {
        std::shared_ptr<const Picture> picture;
        glm::ivec2 corner;       ///< Top left, in texels.
        glm::ivec2 size;         ///< With the padding.
        glm::ivec2 pictureSize;  ///< Without it.

        /// The slot's texels at every mip level. Throws when the picture's pixels cannot be had.
        std::vector<Bitmap> Paint() const;
    };

    /// A square page for many pictures.
    TexturePage(int id, int side);
    /// A page that just holds the one picture.
    TexturePage(int id, const Picture& picture, float detail);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    /// Never given to another page of the same cache.
    int Id() const { return _id; }
    glm::ivec2 Size() const { return _size; }
    bool IsShared() const { return _packer.has_value(); }
    const std::vector<Slot>& Slots() const { return _slots; }

    /// Makes this page the picture's place; false when it has no room.
    bool Add(const Picture& picture, float detail);

    std::int64_t lastFrameUsed = 0;

private:
    void Settle(const Picture& picture, float detail, glm::ivec2 corner);

    int _id;
    glm::ivec2 _size;
    std::optional<SkylinePacker> _packer;
    std::vector<Slot> _slots;
};

}  // namespace ottra
