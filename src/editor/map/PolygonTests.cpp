/*
 * Two geometry tests that keep no state: one counts edge crossings, the other compares a point
 * with a segment.
 */
#include "editor/map/PolygonTests.h"

#include <cmath>

namespace ottra::editor::map {

bool IsPointInPolygon::Test(std::span<const Vec2> polygon, Vec2 testPoint) {
    bool isInside = false;
    // With no corners this wraps round, but the loop then never runs and the answer is false.
    std::size_t j = polygon.size() - 1;
    for (std::size_t i = 0; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // Counting only one end of the height range makes a corner that the outline passes through
        // count once. It also skips level edges, whose height difference would be a zero divisor
        // below.
        const bool crossesHeight =
            (testPoint.y > a.y && testPoint.y <= b.y) || (testPoint.y > b.y && testPoint.y <= a.y);
        if (crossesHeight && a.x + (testPoint.y - a.y) / (b.y - a.y) * (b.x - a.x) < testPoint.x) {
            isInside = !isInside;
        }
    }
    return isInside;
}

bool PointOnLineSegment::PointOnLine2D(Vec2 p, Vec2 a, Vec2 b, float epsilon) {
    if (p.x - std::max(a.x, b.x) > epsilon || std::min(a.x, b.x) - p.x > epsilon ||
        p.y - std::max(a.y, b.y) > epsilon || std::min(a.y, b.y) - p.y > epsilon) {
        return false;
    }
    // Upright and level segments are handled apart because the formulas at the end divide by these
    // differences.
    if (std::abs(b.x - a.x) < epsilon) {
        return std::abs(a.x - p.x) < epsilon || std::abs(b.x - p.x) < epsilon;
    }
    if (std::abs(b.y - a.y) < epsilon) {
        return std::abs(a.y - p.y) < epsilon || std::abs(b.y - p.y) < epsilon;
    }
    return std::abs(p.x - ((p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)) < epsilon ||
           std::abs(p.y - ((p.x - a.x) * (b.y - a.y) / (b.x - a.x) + a.y)) < epsilon;
}

}  // namespace ottra::editor::map
