#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace ottra {

/// One frame's picture as triangles in window pixels, back to front. Equal lists give equal pictures.
struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< Premultiplied.
        float grey;

        bool operator==(const Vertex&) const = default;
    };

    /// The next run of indices, which takes one draw call.
    struct Batch {
        int page = 0;  ///< The id of a `TexturePage`.
        Rect clip;
        int indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Keeps the memory.
    void Restart(Vec2 windowSize) {
        size = windowSize;
        background = Color::BLACK;
        batches.clear();
        vertices.clear();
        indices.clear();
    }

    bool operator==(const DrawList&) const = default;

    Vec2 size;
    Color background = Color::BLACK;
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace ottra
