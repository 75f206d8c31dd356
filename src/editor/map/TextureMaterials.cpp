/*
 * Hands out one material for each sprite name, copied from the source so that setting the texture
 * leaves the source as it was.
 */
#include "editor/map/TextureMaterials.h"

#include <memory>

#include "engine/resources/Sprite.h"

namespace ottra::editor::map {

MaterialPtr TextureMaterials::Get(const SpritePtr& sprite) {
    if (!sprite) {
        return nullptr;
    }
    // The name alone decides, so a later sprite of the same name gets the earlier one's material.
    if (const MaterialPtr* known = _materials.Find(sprite->name)) {
        return *known;
    }
    auto material = std::make_shared<Material>(_source ? *_source : Material{});
    material->texture = sprite;
    return _materials.Add(sprite->name, std::move(material));
}

std::vector<MaterialPtr> TextureMaterials::All() const {
    std::vector<MaterialPtr> materials;
    for (const auto& [name, material] : _materials) {
        materials.push_back(material);
    }
    return materials;
}

}  // namespace ottra::editor::map
