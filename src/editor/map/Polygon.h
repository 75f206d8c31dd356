#pragma once

#include <vector>

#include "editor/map/MapEditorBehaviour.h"

namespace ottra::editor::map {

class Point;

/// A boundary curve between two regions: the points on its object and the active objects below it, in hierarchy
/// order. It may be drawn either way up.
class Polygon final : public MapEditorBehaviour {
public:
    static void Describe(Schema<Polygon>& schema);

    /// Good until the frame's end.
    std::vector<Point*> Points() const;
    /// World positions, the lower end first.
    std::vector<Vec2> PointsVecBottomToTop() const;
    std::vector<Vec2> PointsVecTopToBottom() const;

    /// Whether the curve draws itself in the view.
    bool IsShowDebugInfo() const { return _isShowDebugInfo; }
    void SetShowDebugInfo(bool isShown) { _isShowDebugInfo = isShown; }

private:
    void OnRenderObject(DrawUtils& drawUtils) override;

    bool _isShowDebugInfo = true;
};

using IPolygon = Polygon;

}  // namespace ottra::editor::map
