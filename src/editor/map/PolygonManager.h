#pragma once

#include <memory>
#include <vector>

#include "editor/map/MapEditorBehaviour.h"
#include "editor/map/PolygonComplex.h"

namespace ottra::editor::map {

class Polygon;

/// The parent of all boundary curves. Their hierarchy order is their order from left to right, and the band between
/// each curve and the one before it (or, for the first, the field's left edge) is a region.
class PolygonManager final : public MapEditorBehaviour {
public:
    /// Good until the frame's end.
    std::vector<Polygon*> Polygons() const;
    /// The greatest world x of any point, and never below 0.
    float MaxRightPointX() const;
    /// Fresh regions, one for each curve, from left to right; nothing is kept.
    std::vector<std::shared_ptr<const PolygonComplex>> GetAllPolygons() const;

    /// The first curve's, or true without curves; setting it sets every curve's.
    bool IsShowDebugInfo() const;
    void SetShowDebugInfo(bool isShown);
};

using IPolygonManager = PolygonManager;

}  // namespace ottra::editor::map
