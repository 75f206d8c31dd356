#pragma once

#include <vector>

#include "editor/map/TextureMaterials.h"
#include "engine/draw/Mesh.h"

namespace ottra::editor::map {

/// The materials and meshes that one making of mesh objects produced; they live in memory only.
class MeshBuilderResouces {
public:
    explicit MeshBuilderResouces(MaterialPtr materialSource) : _materials(std::move(materialSource)) {}

    std::vector<MaterialPtr> Materials() const { return _materials.All(); }

    /// A copy of the source showing the sprite, made once for each sprite name. Null for no sprite.
    MaterialPtr GetTextureMaterial(const SpritePtr& sprite) { return _materials.Get(sprite); }
    void PushMesh(Mesh mesh) { _meshes.push_back(std::move(mesh)); }

private:
    TextureMaterials _materials;
    std::vector<Mesh> _meshes;
};

using IMeshBuilderResouces = MeshBuilderResouces;

}  // namespace ottra::editor::map
