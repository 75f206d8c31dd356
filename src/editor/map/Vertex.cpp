/*
 * Stores corners at whole units and finds the middle of the box around them.
 */
#include "editor/map/Vertex.h"

#include "base/Numbers.h"

namespace ottra::editor::map {

Vertex::Vertex(float x, float y, float alpha)
    : _x(TruncateToInt<std::int32_t>(x)), _y(TruncateToInt<std::int32_t>(y)), _alpha(alpha) {}

Vec2 BoxCentre(std::span<const Vertex> vertexes) {
    if (vertexes.empty()) {
        return {};
    }
    Vec2 low = vertexes.front().Pos();
    // Starting from the first corner keeps the origin from stretching the box.
    Vec2 high = low;
    for (const Vertex& vertex : vertexes) {
        low = Min(low, vertex.Pos());
        high = Max(high, vertex.Pos());
    }
    return (low + high) * 0.5f;
}

}  // namespace ottra::editor::map
