/*
 * Keeps one mesh builder for each region, draws their patches and turns them into scene objects on
 * demand. Rebuild fetches the regions and the tiles they span through the context. RebuildMeshes
 * works on the builders already there and doesn't refresh them, so after a change to the curves
 * Rebuild has to run first.
 */
#include "editor/map/Map.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "editor/map/MapEditorContext.h"
#include "editor/map/MapImageBank.h"
#include "editor/map/MeshBuilderResouces.h"
#include "editor/map/PolygonManager.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::map {

void Map::Describe(Schema<Map>& schema) {
    schema.Inherit<Drawable>();
    schema.Required("mapSourceMaterial", &Map::_mapSourceMaterial);
    schema.Required("exportContainer", &Map::_exportContainer);
}

void Map::Rebuild() {
    // Both lists are emptied before the check below, so a missing context, polygon manager or bank
    // leaves no patches rather than old ones.
    _poligons.clear();
    _meshBuilders.clear();
    MapEditorContext* context = Context();
    if (!context || !context->GetPolygonManager() || !context->GetMapImageBank()) {
        return;
    }
    for (const auto& region : context->GetPolygonManager()->GetAllPolygons()) {
        float xMin = 0;
        float xMax = 0;
        region->GetMaxMinXFromPoly(xMin, xMax);
        std::vector<MapImage> images = context->GetMapImageBank()->GetImagesByXRange(xMin, xMax);
        // The tiles are copied here and moved away on the next line, so the two must stay in this
        // order.
        _poligons.push_back({region, images});
        _meshBuilders.emplace_back(region, std::move(images));
    }
}

void Map::RebuildMeshes() {
    if (!_exportContainer) {
        return;
    }
    constexpr std::array<std::string_view, 2> EXPORT_FOLDERS{PATH_MAT, PATH_MESH};
    MeshBuilderResouces::DeleteAllAssetsInFolders(EXPORT_FOLDERS);
    ClearContainer(*_exportContainer);
    for (std::size_t i = 0; i < _meshBuilders.size(); ++i) {
        // Numbered from 0 in builder order; the object and both asset paths share the name.
        const std::string name = fmt::format("{}{}", PREFIX_NAME, i);
        SceneObject& chapter = SceneObject::Create(name, _exportContainer);
        _meshBuilders[i]
            .CreateMeshObjects(chapter, _mapSourceMaterial)
            .SaveResourcesToAssets(fmt::format("{}/{}", PATH_MAT, name), fmt::format("{}/{}", PATH_MESH, name));
    }
}

void Map::ClearContainer(SceneObject& container) {
    // The children are gathered first, so that destroying them can't disturb the walk over the
    // container.
    std::vector<SceneObject*> children;
    for (SceneObject& child : container.Children()) {
        children.push_back(&child);
    }
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->Destroy();
    }
}

void Map::OnRenderObject(DrawUtils& drawUtils) {
    for (const MeshBuilder& builder : _meshBuilders) {
        builder.DrawClippedPolygons(drawUtils);
    }
}

}  // namespace ottra::editor::map
