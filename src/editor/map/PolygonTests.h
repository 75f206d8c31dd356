#pragma once

#include <span>

#include "engine/Math.h"

namespace ottra::editor::map {

namespace IsPointInPolygon {

/// By the even-odd rule; the outline closes by itself. A point level with the lowest edge of a square lies outside,
/// one level with its highest edge inside.
bool Test(std::span<const Vec2> polygon, Vec2 testPoint);

}  // namespace IsPointInPolygon

namespace PointOnLineSegment {

/// Whether `p` lies within `epsilon` of the segment from `a` to `b`, measured along x or along y.
bool PointOnLine2D(Vec2 p, Vec2 a, Vec2 b, float epsilon = 0.001f);

}  // namespace PointOnLineSegment

}  // namespace ottra::editor::map
