#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace ottra {

struct Vertex {
    Vec2 position;
    Vec2 uv;  ///< Fractions of the sprite from its bottom left corner, held to 0..1.
    Color color;
};

/// Four corners in order, either way round.
using Quad = std::array<Vertex, 4>;

/// Triangles, which show from both sides.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.

    void AddQuad(const Quad& quad) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), quad.begin(), quad.end());
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

}  // namespace ottra
