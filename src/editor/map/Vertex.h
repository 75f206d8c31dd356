#pragma once

#include <cstdint>
#include <span>

#include "engine/Math.h"

namespace ottra::editor::map {

/// A corner of a region or of a mesh patch, at whole world units. Copied freely; owned by the list that holds it.
class Vertex {
public:
    /// The coordinates drop their fractions toward zero: 10.9 gives 10, -10.9 gives -10.
    Vertex(float x, float y, float alpha = 1);

    std::int32_t x() const { return _x; }
    std::int32_t y() const { return _y; }
    Vec2 Pos() const { return {static_cast<float>(_x), static_cast<float>(_y)}; }

    /// Opacity that the mesh carries at this corner, 0 to 1.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// Where the corner lies in its tile's picture, (0, 0) at the bottom left and (1, 1) at the top right.
    Vec2 UV() const { return _uv; }
    void SetUV(Vec2 uv) { _uv = uv; }
    void SetTexcoord(Vec2 uv) { _uv = uv; }

    bool CompareByPos(const Vertex& other) const { return _x == other._x && _y == other._y; }

private:
    std::int32_t _x;
    std::int32_t _y;
    float _alpha;
    Vec2 _uv;
};

/// The middle of the box around the corners; (0, 0) for none.
Vec2 BoxCentre(std::span<const Vertex> vertexes);

}  // namespace ottra::editor::map
