/*
 * Keeps the lower outline of the taken area as ledges from left to right. A request tries each
 * ledge as its left edge, takes the spot with the least `y`, and then puts its own bottom edge in
 * place of the ledges it covers.
 */
#include "engine/render/SkylinePacker.h"

#include <algorithm>
#include <iterator>

namespace ottra {

std::optional<glm::ivec2> SkylinePacker::Allocate(glm::ivec2 size) {
    const auto none = _ledges.end();
    auto bestFirst = none;
    auto bestEnd = none;
    // One more than the last `y` that fits: side 2048 and height 100 give 1949, so 1948 still
    // passes. Ties go to the leftmost ledge.
    int bestY = _side - size.y + 1;
    for (auto first = _ledges.begin(); first != none && first->x + size.x <= _side; ++first) {
        int y = 0;
        auto end = first;
        for (; end != none && end->x < first->x + size.x && y < bestY; ++end) {
            y = std::max(y, end->y);
        }
        if (y < bestY) {
            bestFirst = first;
            bestEnd = end;
            bestY = y;
        }
    }
    if (bestFirst == none) {
        return std::nullopt;
    }

    const glm::ivec2 corner(bestFirst->x, bestY);
    // The last covered ledge may reach out to the right of the rectangle; that part keeps its old
    // `y`.
    const Ledge remainder{corner.x + size.x, std::prev(bestEnd)->y};
    const bool hasRemainder = remainder.x < (bestEnd != none ? bestEnd->x : _side);
    auto place = _ledges.erase(bestFirst, bestEnd);
    if (hasRemainder) {
        place = _ledges.insert(place, remainder);
    }
    _ledges.insert(place, {corner.x, corner.y + size.y});
    // Neighbours of equal `y` become one ledge, which keeps the left one's `x`.
    _ledges.erase(std::ranges::unique(_ledges, {}, &Ledge::y).begin(), _ledges.end());
    return corner;
}

}  // namespace ottra
