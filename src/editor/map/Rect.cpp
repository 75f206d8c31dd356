/*
 * Both methods step half the size out from the centre: with a width of 200 centred on x 100, x 50
 * gives a texture coordinate of 0.25.
 */
#include "editor/map/Rect.h"

namespace ottra::editor::map {

std::array<Vec2, 4> Rect::Polygon() const {
    const float left = _x - _width / 2;
    const float right = _x + _width / 2;
    const float bottom = _y - _height / 2;
    const float top = _y + _height / 2;
    return {Vec2(left, bottom), Vec2(left, top), Vec2(right, top), Vec2(right, bottom)};
}

Vec2 Rect::CalcTexcoord(Vec2 pos) const {
    return {(pos.x - (_x - _width / 2)) / _width, (pos.y - (_y - _height / 2)) / _height};
}

}  // namespace ottra::editor::map
