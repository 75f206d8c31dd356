#pragma once

#include <filesystem>
#include <memory>

#include "engine/Math.h"
#include "engine/resources/Bitmap.h"

namespace ottra {

class TexturePage;

/// Something that can go into a texture: a baked file, a download, a glyph. Its size is known from the start; its
/// pixels are made only when a GL backend is about to show it, and are not kept.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// Where the `TextureCache` keeps it at present.
    struct Placement {
        TexturePage* page = nullptr;
        Rect uv;           ///< `min` is the picture's bottom left corner.
        float detail = 0;  ///< Texels for each of the picture's own pixels; at most 1.
    };

    /// A longer picture gets a texture to itself, which is freed once it is out of view.
    static constexpr int MAX_SHARED_SIDE = 1024;

    static std::shared_ptr<const Picture> FromFile(std::filesystem::path path, int width, int height);
    static std::shared_ptr<const Picture> FromBitmap(Bitmap bitmap);

    Picture(int width, int height) : _width(width), _height(height) {}
    virtual ~Picture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }
    bool IsLarge() const { return std::max(_width, _height) > MAX_SHARED_SIDE; }

    /// The pixels, at the full size; throws when they cannot be had. A large picture is painted on another thread.
    virtual Bitmap Paint() const = 0;

private:
    friend class TextureCache;
    friend class TexturePage;

    int _width;
    int _height;
    mutable Placement _placement;
};

}  // namespace ottra
