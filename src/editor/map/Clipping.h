#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"

namespace ottra::editor::map {

/// Whole-unit corners, as the clipping works with them.
struct IntPoint {
    long long x = 0;
    long long y = 0;
};

/// What of `subject` lies inside `clip`, both closed outlines filled by the non-zero rule: closed outlines that never
/// overlap.
std::vector<std::vector<IntPoint>> Intersect(std::span<const IntPoint> subject, std::span<const IntPoint> clip);

/// The triangles that exactly cover one simple closed outline, as three indices into it for each. Adds no corner of
/// its own. Empty for an outline of fewer than three corners or one that cannot be cut into triangles.
std::vector<int> Triangulate(std::span<const double> flatXy);

}  // namespace ottra::editor::map
