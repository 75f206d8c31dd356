#include "engine/draw/MeshRenderer.h"

#include "engine/draw/Painter.h"
#include "engine/schema/Schema.h"

namespace ottra {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("sprite", &MeshRenderer::_sprite);
    schema.Field("polygon", &MeshRenderer::_polygon);
    schema.Field("cornerColors", &MeshRenderer::_cornerColors);
}

void MeshRenderer::SetMesh(Mesh mesh) {
    _mesh = std::move(mesh);
    _polygon.clear();
}

void MeshRenderer::Draw(Painter& painter) {
    const MaterialPtr& material = SharedMaterial();
    const Sprite* sprite = material && material->texture ? material->texture.get() : _sprite.get();
    if (!_polygon.empty()) {
        CutPolygonFrom(sprite);
    }
    painter.DrawMesh(_mesh, sprite);
}

void MeshRenderer::CutPolygonFrom(const Sprite* sprite) {
    _mesh.vertices.clear();
    _mesh.indices.clear();
    for (std::uint32_t i = 0; i < _polygon.size(); ++i) {
        const Vec2 uv = sprite ? _polygon[i] / sprite->size + sprite->pivot : Vec2();
        _mesh.vertices.push_back({_polygon[i], uv, i < _cornerColors.size() ? _cornerColors[i] : Color::WHITE});
        if (i >= 2) {
            _mesh.indices.insert(_mesh.indices.end(), {0, i - 1, i});
        }
    }
}

}  // namespace ottra
