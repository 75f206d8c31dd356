#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "editor/map/MapEditorBehaviour.h"
#include "editor/map/MapImage.h"
#include "editor/map/MeshBuilder.h"

namespace ottra::editor::map {

/// Turns the regions into textured mesh patches, one builder for each region, and draws them for inspection.
class Map final : public MapEditorBehaviour {
public:
    static void Describe(Schema<Map>& schema);

    static constexpr std::string_view PREFIX_NAME = "Chapter_";
    /// Where an export of the materials and of the meshes would go.
    static constexpr std::string_view PATH_MAT = "Assets/_MapExport/Mat";
    static constexpr std::string_view PATH_MESH = "Assets/_MapExport/Mesh";

    /// A region together with the tiles that it was cut along.
    struct sPoly {
        std::shared_ptr<const PolygonComplex> Polygons;
        std::vector<MapImage> Images;
    };

    /// For the developer's inspection switches; good until the next `Rebuild`.
    std::span<MeshBuilder> DebugMeshBuilders() { return _meshBuilders; }
    std::span<const MeshBuilder> DebugMeshBuilders() const { return _meshBuilders; }
    std::span<const sPoly> Poligons() const { return _poligons; }

    /// Builds the patches of the present curves' regions anew.
    void Rebuild();
    /// Makes the patches into mesh objects under the export container, in place of what it held.
    void RebuildMeshes();
    /// Destroys the container's children at once, from the last to the first.
    static void ClearContainer(SceneObject& container);

private:
    void OnRenderObject(DrawUtils& drawUtils) override;

    MaterialPtr _mapSourceMaterial;
    Ref<SceneObject> _exportContainer;
    std::vector<sPoly> _poligons;
    std::vector<MeshBuilder> _meshBuilders;
};

using IMap = Map;

}  // namespace ottra::editor::map
