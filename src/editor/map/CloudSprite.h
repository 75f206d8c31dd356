#pragma once

#include <array>

#include "engine/Math.h"

namespace ottra::editor::map {

/// One cloud picture of the cloud atlas: the quad that shows it and the size of the cloud inside it.
class CloudSprite {
public:
    CloudSprite(float width, float height, float imageWidth, float imageHeight, Vec2 uvLd, Vec2 uvRu)
        : _width(width),
          _height(height),
          _imageWidth(imageWidth),
          _imageHeight(imageHeight),
          _uvLd(uvLd),
          _uvRu(uvRu) {}

    /// The four pictures of the atlas, each a quarter of it from the top down.
    static std::array<CloudSprite, 4> AtlasSprites();

    /// World units.
    float Width() const { return _width; }
    float Height() const { return _height; }
    float ImageWidth() const { return _imageWidth; }
    float ImageHeight() const { return _imageHeight; }
    /// Atlas coordinates of the quad's left bottom and right top corners.
    Vec2 UvLd() const { return _uvLd; }
    Vec2 UvRu() const { return _uvRu; }

private:
    float _width;
    float _height;
    float _imageWidth;
    float _imageHeight;
    Vec2 _uvLd;
    Vec2 _uvRu;
};

using ICloudSprite = CloudSprite;

}  // namespace ottra::editor::map
