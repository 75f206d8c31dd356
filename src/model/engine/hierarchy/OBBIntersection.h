#pragma once

#include "model/engine/hierarchy/Vec2.h"

namespace ottra::model::CardHierarchy::Intersection::OBBIntersection {

/// A rectangle at any angle. Its front is the side that points up before it is turned.
struct Rectangle {
    Rectangle(Vec2 frontLeft, Vec2 frontRight, Vec2 backLeft, Vec2 backRight);

    Vec2 FL, FR, BL, BR;
    Vec2 least, greatest;  ///< Opposite corners of the upright box around it.
};

/// The cheap test that settles most pairs: do the upright boxes meet?
inline bool IsIntersectingAABB_OBB(const Rectangle& r1, const Rectangle& r2) {
    return !(r2.least.y > r1.greatest.y || r1.least.y > r2.greatest.y || r2.least.x > r1.greatest.x ||
             r1.least.x > r2.greatest.x);
}

/// The exact test: true unless a line along one of the edges parts the two.
bool SATRectangleRectangle(const Rectangle& r1, const Rectangle& r2);

/// Rectangles that merely touch count as overlapping.
inline bool IsIntersectingOBBRectangleRectangle(const Rectangle& r1, const Rectangle& r2) {
    return IsIntersectingAABB_OBB(r1, r2) && SATRectangleRectangle(r1, r2);
}

}  // namespace ottra::model::CardHierarchy::Intersection::OBBIntersection
