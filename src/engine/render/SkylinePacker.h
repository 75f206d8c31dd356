#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"

namespace ottra {

/// Hands out rectangles of a square, one by one, each as near to the top as it fits. None is ever given back.
class SkylinePacker {
public:
    explicit SkylinePacker(int side) : _side(side), _ledges{{0, 0}} {}

    /// The new rectangle's top left corner; absent when there is no room.
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

private:
    /// From `x` to the next ledge's, everything above `y` is taken.
    struct Ledge {
        int x;
        int y;
    };

    int _side;
    std::vector<Ledge> _ledges;
};

}  // namespace ottra
