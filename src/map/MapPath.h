#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/gestures/CameraScroll.h"

namespace ottra::map {

/// The line along the map that the camera's height follows: points from left to right.
class MapPath final : public Component, public IMapPath {
public:
    static void Describe(Schema<MapPath>& schema);

    /// For the map's builder, in increasing x.
    void AddPoint(Ref<Transform> point) { _points.push_back(std::move(point)); }
    /// In the path's order; those destroyed since read false.
    const std::vector<Ref<Transform>>& Points() const { return _points; }
    /// The hand-placed guides that `GeneratePath` works from; null when the path names none.
    const Ref<Transform>& PointsParent() const { return _pointsParent; }

    /// Blends the nearest points on either side of the x; a point at exactly that x counts on neither side.
    Vec2 GetInterpolatedPoint(Vec2 position) const override;

    /// For the map's editing tools, never while the game runs: replaces the points by `pointCount` + 1 new ones under
    /// the points' root, at the hand-placed guides nearest to even steps along the line from the first guide to the
    /// last.
    void GeneratePath();

private:
    int _pointCount = 0;           ///< Steps along the guides' line; at least 1 is meant.
    Ref<Transform> _pointsRoot;    ///< Where generated points go.
    Ref<Transform> _pointsParent;  ///< The guides, from the path's start to its end.
    std::vector<Ref<Transform>> _points;
};

}  // namespace ottra::map
