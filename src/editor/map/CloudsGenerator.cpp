/*
 * Turns the regions of the polygon manager into cloud objects in the scene. Rebuild collects one
 * Clouds for each region and then calls RebuildClouds, which empties the export container and has
 * CreateMesh fill a new chapter object for each. RebuildClouds alone lays new random clouds over
 * the regions collected last.
 */
#include "editor/map/CloudsGenerator.h"

#include <fmt/format.h>

#include "editor/map/Map.h"
#include "editor/map/MapEditorContext.h"
#include "editor/map/PolygonManager.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::map {

void CloudsGenerator::Describe(Schema<CloudsGenerator>& schema) {
    schema.Inherit<Drawable>();
    schema.Required("exportContainer", &CloudsGenerator::_exportContainer);
    schema.Required("atlas", &CloudsGenerator::_atlas);
    schema.Field("material", &CloudsGenerator::_material);
}

void CloudsGenerator::Rebuild() {
    // Without a context or a polygon manager the list stays empty, and the call below then merely
    // clears the container.
    _clouds.clear();
    if (MapEditorContext* context = Context(); context && context->GetPolygonManager()) {
        for (const auto& region : context->GetPolygonManager()->GetAllPolygons()) {
            _clouds.emplace_back(region);
        }
    }
    RebuildClouds();
}

void CloudsGenerator::RebuildClouds() {
    const int layer = Layers::Id(LAYER_NAME);
    if (!_exportContainer) {
        return;
    }
    Map::ClearContainer(*_exportContainer);
    for (std::size_t i = 0; i < _clouds.size(); ++i) {
        SceneObject& chapter = SceneObject::Create(fmt::format("{}{}", PREFIX_NAME, i), _exportContainer);
        chapter.SetLayer(LAYER_NAME);
        CreateMesh(chapter, _clouds[i], layer);
    }
}

const Mesh& CloudsGenerator::CreateMesh(SceneObject& parent, const Clouds& clouds, int layer) {
    const Vec2 centre = clouds.CalcCentre();
    SceneObject& object = SceneObject::Create("mesh", &parent);
    object.SetLayer(Layers::Name(layer));
    object.GetTransform().SetPosition(centre);
    auto& renderer = object.AddComponent<MeshRenderer>();
    Mesh mesh;
    const auto sprites = CloudSprite::AtlasSprites();
    // The object stands at the region's centre and the corners are shifted back by it, so the
    // clouds stay in place: with the centre at (900, 450), a corner at (1000, 500) is stored as
    // (100, 50).
    clouds.GenerateClouds(mesh, sprites, -centre);
    renderer.SetMesh(std::move(mesh));
    renderer.SetSprite(_atlas);
    renderer.SetSharedMaterial(_material);
    // The local mesh has been moved from, so the renderer's own is handed out; the reference must
    // not outlive that renderer.
    return renderer.GetMesh();
}

}  // namespace ottra::editor::map
