/*
 * Reads and writes the position through the object's transform and keeps no copy, so each setter
 * first reads the other coordinate back and then sets both together.
 */
#include "editor/map/Point.h"

#include "engine/scene/Transform.h"

namespace ottra::editor::map {

float Point::X() const {
    return Pos().x;
}

void Point::SetX(float x) {
    GetTransform().SetPosition({x, Y()});
}

float Point::Y() const {
    return Pos().y;
}

void Point::SetY(float y) {
    GetTransform().SetPosition({X(), y});
}

float Point::XLocal() const {
    return GetTransform().LocalPosition().x;
}

float Point::YLocal() const {
    return GetTransform().LocalPosition().y;
}

Vec2 Point::Pos() const {
    return GetTransform().Position();
}

}  // namespace ottra::editor::map
