/*
 * Collects a boundary curve's points from the object tree anew on each call and turns their world
 * positions into lists of known vertical direction. The debug drawing takes the points as the tree
 * gives them, without that ordering.
 */
#include "editor/map/Polygon.h"

#include <algorithm>

#include "editor/map/DrawUtils.h"
#include "editor/map/Point.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::map {
namespace {

constexpr float POINT_RADIUS = 10;

}  // namespace

void Polygon::Describe(Schema<Polygon>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("isShowDebugInfo", &Polygon::_isShowDebugInfo);
}

std::vector<Point*> Polygon::Points() const {
    std::vector<Point*> points;
    Object().Walk(
        [&points](const SceneObject& object) {
            if (Point* point = object.FindComponent<Point>()) {
                points.push_back(point);
            }
        },
        eInactive::SKIP);
    return points;
}

std::vector<Vec2> Polygon::PointsVecBottomToTop() const {
    std::vector<Vec2> positions;
    for (const Point* point : Points()) {
        positions.push_back(point->Pos());
    }
    // Only the two ends decide: heights 500, 600, 0 come out as 0, 600, 500. Ends at equal height
    // keep the tree's order.
    if (!positions.empty() && positions.front().y > positions.back().y) {
        std::ranges::reverse(positions);
    }
    return positions;
}

std::vector<Vec2> Polygon::PointsVecTopToBottom() const {
    std::vector<Vec2> positions = PointsVecBottomToTop();
    std::ranges::reverse(positions);
    return positions;
}

void Polygon::OnRenderObject(DrawUtils& drawUtils) {
    if (_isShowDebugInfo) {
        drawUtils.DrawPolygonWithPoints(Points(), colors::GREEN, POINT_RADIUS, colors::RED);
    }
}

}  // namespace ottra::editor::map
