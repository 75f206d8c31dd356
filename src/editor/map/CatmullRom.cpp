/*
 * Finds the point that lies at a given share of a chain's chord length on the Catmull-Rom curve
 * through its corners. GetPoint has GetSplineData turn the share into a segment and a local
 * parameter, then passes that segment's two ends and their outer neighbours to GetPointOnCurve. No
 * state is kept, so the lengths are measured again on each call.
 */
#include "editor/map/CatmullRom.h"

#include <limits>
#include <vector>

#include "base/Numbers.h"

namespace ottra::editor::map::CatmullRom {
namespace {

/// A quotient whose divisor is no more than this counts as 0.
float SafeRatio(float numerator, float denominator) {
    return denominator > std::numeric_limits<float>::denorm_min() ? numerator / denominator : 0;
}

}  // namespace

float GetLinearLength(std::span<const Vec2> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += Distance(points[i - 1], points[i]);
    }
    return length;
}

float GetUnitSize(Vec2 p1, Vec2 p2, float length) {
    return Distance(p1, p2) / length;
}

void GetSplineData(std::span<const Vec2> points, float delta, int& firstSplinePointIndex, float& splineDelta) {
    delta = Clamp01(delta);
    const int count = Count(points);
    const float length = GetLinearLength(points);
    // Share of the length walked on arriving at each point: chords of 30, 10 and 60 give 0, 0.3,
    // 0.4 and 1.
    std::vector<float> reach(points.size(), 0.0f);
    for (int i = 1; i < count; ++i) {
        reach[i] = reach[i - 1] + GetUnitSize(points[i], points[i - 1], length);
    }

    // The last segment is the default, as the loop looks at inner points only. With the shares
    // above, 0.35 stops at i = 2, so segment 1 and halfway along it.
    int segment = count - 2;
    for (int i = 1; i <= count - 2; ++i) {
        if (reach[i] > delta) {
            segment = i - 1;
            break;
        }
    }

    firstSplinePointIndex = segment;
    if (segment == 0) {
        splineDelta = SafeRatio(delta, reach[1]);
    } else if (segment == count - 2) {
        // The last segment runs to the nominal end 1, which rounding may keep the sum of the shares from reaching.
        splineDelta = SafeRatio(delta - reach[count - 2], 1 - reach[count - 2]);
    } else {
        splineDelta = SafeRatio(delta - reach[segment], reach[segment + 1] - reach[segment]);
    }
}

Vec2 GetPoint(float delta, std::span<const Vec2> points) {
    int segment = 0;
    float t = 0;
    GetSplineData(points, delta, segment, t);
    const int last = Count(points) - 1;
    // An end segment lacks one outer neighbour, so the end point itself stands in for it.
    return GetPointOnCurve(points[std::max(segment - 1, 0)], points[segment], points[segment + 1],
                           points[std::min(segment + 2, last)], t);
}

Vec2 GetPointOnCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace ottra::editor::map::CatmullRom
