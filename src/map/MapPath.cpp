#include "map/MapPath.h"

#include <algorithm>

#include "engine/schema/Schema.h"

namespace ottra::map {

void MapPath::Describe(Schema<MapPath>& schema) {
    schema.Field("points", &MapPath::_points);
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
    const float factor = span != 0 ? std::clamp((x - before.x) / span, 0.0f, 1.0f) : 0.0f;
    return before + (after - before) * factor;
}

}  // namespace ottra::map
