#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "editor/map/TextureMaterials.h"
#include "engine/draw/Mesh.h"

namespace ottra::editor::map {

/// What a making of mesh objects leaves for an export.
class IMeshBuilderResouces {
public:
    virtual ~IMeshBuilderResouces() = default;

    /// A new list of the materials, in the order made.
    virtual std::vector<MaterialPtr> Materials() const = 0;
    /// Would store the materials and meshes under the two path prefixes.
    virtual void SaveResourcesToAssets(std::string_view matPathPrefix, std::string_view meshPathPrefix) const = 0;
};

/// The materials and meshes that one making of mesh objects produced; they live in memory only.
class MeshBuilderResouces final : public IMeshBuilderResouces {
public:
    explicit MeshBuilderResouces(MaterialPtr materialSource) : _materials(std::move(materialSource)) {}

    /// Would empty the export's folders before an export.
    static void DeleteAllAssetsInFolders(std::span<const std::string_view> foldersPath);

    std::vector<MaterialPtr> Materials() const override { return _materials.All(); }
    void SaveResourcesToAssets(std::string_view matPathPrefix, std::string_view meshPathPrefix) const override;

    /// A copy of the source showing the sprite, made once for each sprite name. Null for no sprite.
    MaterialPtr GetOrCreate(const SpritePtr& sprite) { return _materials.Get(sprite); }
    MaterialPtr GetTextureMaterial(const SpritePtr& sprite) { return GetOrCreate(sprite); }
    void PushMesh(Mesh mesh) { _meshes.push_back(std::move(mesh)); }

private:
    TextureMaterials _materials;
    std::vector<Mesh> _meshes;
};

}  // namespace ottra::editor::map
