#pragma once

#include <array>

#include "engine/Math.h"

namespace ottra::editor::map {

/// The builder's own rectangle, held by its centre and size in world units.
class Rect {
public:
    Rect(float x, float y, float width, float height) : _x(x), _y(y), _width(width), _height(height) {}

    float X() const { return _x; }
    float Y() const { return _y; }
    float Width() const { return _width; }
    float Height() const { return _height; }

    /// The corners from the left bottom one clockwise: left bottom, left top, right top, right bottom.
    std::array<Vec2, 4> Polygon() const;
    /// Where `pos` lies in the rectangle: (0, 0) at its left bottom corner, (1, 1) at its right top one.
    Vec2 CalcTexcoord(Vec2 pos) const;

private:
    float _x;
    float _y;
    float _width;
    float _height;
};

using IRect = Rect;

}  // namespace ottra::editor::map
