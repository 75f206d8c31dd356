#pragma once

#include <string_view>
#include <vector>

#include "editor/map/Clouds.h"
#include "editor/map/MapEditorBehaviour.h"

namespace ottra::editor::map {

/// Lays a cloud cover over every region: one mesh of scattered cloud quads for each, from one cloud atlas.
class CloudsGenerator final : public MapEditorBehaviour {
public:
    static void Describe(Schema<CloudsGenerator>& schema);

    /// Where an export of the cloud meshes would go.
    static constexpr std::string_view PATH_MESH = "Assets/_MapExport/CloudsMesh";
    static constexpr std::string_view PREFIX_NAME = "Chapter_";
    static constexpr std::string_view LAYER_NAME = "clouds";

    /// Takes the present curves' regions and lays new clouds over them.
    void Rebuild();
    /// New cloud objects under the export container, in place of what it held, one "Chapter_{n}" for each region,
    /// on the rendering layer "clouds".
    void RebuildClouds();
    /// An object "mesh" under `parent`, at the middle of the region, holding a new random layout; answers its mesh.
    const Mesh& CreateMesh(SceneObject& parent, const Clouds& clouds, int layer);

private:
    Ref<SceneObject> _exportContainer;
    SpritePtr _atlas;       ///< Four cloud pictures of 512 x 256, from the top down.
    MaterialPtr _material;  ///< Shared by all cloud meshes; multiplies their colours.
    std::vector<Clouds> _clouds;
};

using ICloudsGenerator = CloudsGenerator;

}  // namespace ottra::editor::map
