/*
 * Turns an x on the map into a point on a line, by blending between neighbouring path points, and
 * can rebuild those points from hand-placed guides. Both halves share `_points`, whose order
 * matters: the lookup scans it once and expects increasing x.
 */
#include "map/MapPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/schema/Schema.h"

namespace ottra::map {

void MapPath::Describe(Schema<MapPath>& schema) {
    schema.Field("pointCount", &MapPath::_pointCount);
    schema.Field("pointsRoot", &MapPath::_pointsRoot);
    schema.Field("pointsParent", &MapPath::_pointsParent);
    schema.Field("points", &MapPath::_points);
}

// The old points go before anything is checked, so a run without guides or roots leaves the path
// empty.
void MapPath::GeneratePath() {
    for (const Ref<Transform>& point : _points) {
        if (point) {
            point->Object().Destroy();
        }
    }
    _points.clear();
    if (_pointCount < 0 || !_pointsParent || !_pointsRoot) {
        return;
    }
    std::vector<Vec2> guides;
    for (const SceneObject& guide : _pointsParent->Object().Children()) {
        guides.push_back(guide.GetTransform().Position());
    }
    if (guides.empty()) {
        return;
    }
    // With a count of 4 and guides from x 0 to x 100, the even spots lie at 0, 25, 50, 75 and 100,
    // which makes five points.
    for (int j = 0; j <= _pointCount; ++j) {
        // With no steps at all the one point is the first guide.
        const float along = _pointCount > 0 ? static_cast<float>(j) / static_cast<float>(_pointCount) : 0.0f;
        const Vec2 even = guides.front() + (guides.back() - guides.front()) * along;
        Vec2 nearest = guides.front();
        float best = std::numeric_limits<float>::max();
        for (const Vec2& guide : guides) {
            // On a tie the earlier guide wins. Neighbouring steps may pick the same guide, which
            // puts two points in one place.
            if (const float distance = Length(guide - even); distance < best) {
                best = distance;
                nearest = guide;
            }
        }
        SceneObject& point = SceneObject::Create(fmt::format("point_{}", _points.size()), *_pointsRoot);
        point.GetTransform().SetPosition(nearest);
        _points.push_back(&point.GetTransform());
    }
}

Vec2 MapPath::GetInterpolatedPoint(Vec2 position) const {
    const float x = position.x;
    Vec2 before{};
    Vec2 after{};
    for (const Ref<Transform>& point : _points) {
        const Vec2 p = point->Position();
        if (p.x < x) {
            before = p;
        }
        if (x < p.x) {
            after = p;
            break;
        }
    }
    const float span = after.x - before.x;
    // Between (10, 0) and (20, 8), an x of 15 gives a factor of 0.5 and the point (15, 4). The
    // test for a zero span avoids a division by zero.
    const float factor = span != 0 ? std::clamp((x - before.x) / span, 0.0f, 1.0f) : 0.0f;
    return before + (after - before) * factor;
}

}  // namespace ottra::map
