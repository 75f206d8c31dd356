/*
 * Reads the boundary curves from the object tree and pairs neighbours into regions. Each call
 * walks the tree again, skipping inactive objects, so an edit to the curves shows up in the next
 * result.
 */
#include "editor/map/PolygonManager.h"

#include <array>

#include "editor/map/FieldGrid.h"
#include "editor/map/MapEditorContext.h"
#include "editor/map/Point.h"
#include "editor/map/Polygon.h"

namespace ottra::editor::map {

std::vector<Polygon*> PolygonManager::Polygons() const {
    std::vector<Polygon*> polygons;
    Object().Walk(
        [&polygons](const SceneObject& object) {
            if (Polygon* polygon = object.FindComponent<Polygon>()) {
                polygons.push_back(polygon);
            }
        },
        eInactive::SKIP);
    return polygons;
}

float PolygonManager::MaxRightPointX() const {
    float maxX = 0;
    for (const Polygon* polygon : Polygons()) {
        for (const Point* point : polygon->Points()) {
            maxX = std::max(maxX, point->X());
        }
    }
    return maxX;
}

std::vector<std::shared_ptr<const PolygonComplex>> PolygonManager::GetAllPolygons() const {
    const std::vector<Polygon*> curves = Polygons();
    std::vector<std::shared_ptr<const PolygonComplex>> regions;
    // Each curve is the right side of its own region and the left side of the next: three curves
    // give edge to first, first to second and second to third, and nothing lies beyond the third.
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const std::vector<Vec2> right = curves[i]->PointsVecTopToBottom();
        if (i == 0) {
            const FieldGrid* grid = Context() ? Context()->GetFieldGrid() : nullptr;
            // Without a context or a grid, the left edge falls back to x 0, from height 0 up to
            // the field's height.
            const std::array<Vec2, 2> fieldEdge{grid ? grid->LeftBottom() : Vec2(),
                                                grid ? grid->LeftTop() : Vec2(0, FieldGrid::FIELD_HEIGHT)};
            regions.push_back(std::make_shared<PolygonComplex>(fieldEdge, right, std::nullopt));
        } else {
            // The left side goes in upward and the right side downward, so the two lists join into
            // one closed outline.
            regions.push_back(std::make_shared<PolygonComplex>(curves[i - 1]->PointsVecBottomToTop(), right,
                                                               PolygonComplex::GRADIENT_OFFSET));
        }
    }
    return regions;
}

bool PolygonManager::IsShowDebugInfo() const {
    const std::vector<Polygon*> curves = Polygons();
    // The empty case must be answered first, because front() needs a curve.
    return curves.empty() || curves.front()->IsShowDebugInfo();
}

void PolygonManager::SetShowDebugInfo(bool isShown) {
    for (Polygon* polygon : Polygons()) {
        polygon->SetShowDebugInfo(isShown);
    }
}

}  // namespace ottra::editor::map
