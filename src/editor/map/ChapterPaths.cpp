/*
 * Picks one camera path at a time among the child objects and draws it over the map. The list of
 * paths is gathered anew from the hierarchy on each call, so the selection is held as a reference
 * to a path and not as an index.
 */
#include "editor/map/ChapterPaths.h"

#include <algorithm>

#include "editor/map/DrawUtils.h"
#include "map/MapPath.h"

namespace ottra::editor::map {

std::vector<ottra::map::MapPath*> ChapterPaths::Paths() const {
    std::vector<ottra::map::MapPath*> paths;
    Object().Walk(
        [&paths](const SceneObject& object) {
            if (auto* path = object.FindComponent<ottra::map::MapPath>()) {
                paths.push_back(path);
            }
        },
        eInactive::SKIP);
    return paths;
}

void ChapterPaths::SelectNext() {
    const std::vector<ottra::map::MapPath*> paths = Paths();
    const auto selected = std::ranges::find(paths, Selected());
    // Paths never lists null, so having no selection ends up here as not found, as does a path
    // that the walk no longer meets. Both lead to the first path.
    if (selected == paths.end()) {
        _selected = paths.empty() ? nullptr : paths.front();
    } else {
        _selected = selected + 1 == paths.end() ? nullptr : *(selected + 1);
    }
}

void ChapterPaths::GenerateSelected() {
    if (ottra::map::MapPath* path = Selected()) {
        path->GeneratePath();
    }
}

void ChapterPaths::OnRenderObject(DrawUtils& drawUtils) {
    const ottra::map::MapPath* path = Selected();
    if (!path) {
        return;
    }
    const Transform& space = GetTransform();
    if (const Ref<Transform>& guides = path->PointsParent()) {
        for (const SceneObject& guide : guides->Object().Children()) {
            const Vec2 at = space.WorldToLocal(guide.GetTransform().Position());
            drawUtils.DrawPoint(at.x, at.y, GUIDE_RADIUS, GUIDE_COLOR);
        }
    }
    // Empty references are left out before the lines are drawn, so the points on either side of a
    // gap are joined directly.
    std::vector<Vec2> points;
    for (const Ref<Transform>& point : path->Points()) {
        if (point) {
            points.push_back(space.WorldToLocal(point->Position()));
        }
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        drawUtils.DrawLine(points[i - 1], points[i], LINE_COLOR);
    }
    for (const Vec2& point : points) {
        drawUtils.DrawPoint(point.x, point.y, POINT_RADIUS, LINE_COLOR);
    }
}

}  // namespace ottra::editor::map
