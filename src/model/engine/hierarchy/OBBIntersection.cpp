/*
 * Decides whether two turned rectangles overlap by projecting their corners onto directions square
 * to their edges. If the projections lie apart on one direction the rectangles do not meet, and
 * the remaining directions are skipped.
 */
#include "model/engine/hierarchy/OBBIntersection.h"

#include <algorithm>
#include <utility>

namespace ottra::model::CardHierarchy::Intersection::OBBIntersection {

namespace {

// The normal is not brought to unit length: both rectangles are projected on the same one, so its
// length does not change the comparison.
Vec2 GetNormal(Vec2 startPos, Vec2 endPos) {
    return Vec2::Perpendicular(endPos - startPos);
}

/// The least and the greatest projection of the corners.
std::pair<float, float> Project(const Rectangle& r, Vec2 axis) {
    // The braced list makes std::minmax return values, not references to these temporaries.
    return std::minmax({Vec2::Dot(r.FL, axis), Vec2::Dot(r.FR, axis), Vec2::Dot(r.BL, axis), Vec2::Dot(r.BR, axis)});
}

bool IsOverlapping(Vec2 normal, const Rectangle& r1, const Rectangle& r2) {
    const auto [least1, greatest1] = Project(r1, normal);
    const auto [least2, greatest2] = Project(r2, normal);
    // Ranges 0 to 2 and 2 to 5 share an end and count as overlapping.
    return !(least1 > greatest2 || least2 > greatest1);
}

}  // namespace

// The box is worked out from the members, so the corners must stay declared before it.
Rectangle::Rectangle(Vec2 frontLeft, Vec2 frontRight, Vec2 backLeft, Vec2 backRight)
    : FL(frontLeft),
      FR(frontRight),
      BL(backLeft),
      BR(backRight),
      least{std::min({FL.x, FR.x, BL.x, BR.x}), std::min({FL.y, FR.y, BL.y, BR.y})},
      greatest{std::max({FL.x, FR.x, BL.x, BR.x}), std::max({FL.y, FR.y, BL.y, BR.y})} {}

// Opposite edges are parallel, so two edges of each rectangle cover all directions.
bool SATRectangleRectangle(const Rectangle& r1, const Rectangle& r2) {
    return IsOverlapping(GetNormal(r1.BL, r1.FL), r1, r2) && IsOverlapping(GetNormal(r1.FL, r1.FR), r1, r2) &&
           IsOverlapping(GetNormal(r2.BL, r2.FL), r1, r2) && IsOverlapping(GetNormal(r2.FL, r2.FR), r1, r2);
}

}  // namespace ottra::model::CardHierarchy::Intersection::OBBIntersection
