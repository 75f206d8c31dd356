#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/draw/Material.h"

namespace ottra::editor::map {

/// Copies of one source material, each showing one picture, made on first asking and kept by sprite name.
class TextureMaterials {
public:
    TextureMaterials() = default;
    explicit TextureMaterials(MaterialPtr source) : _source(std::move(source)) {}

    void SetSource(MaterialPtr source) { _source = std::move(source); }
    /// Null for no sprite.
    MaterialPtr Get(const SpritePtr& sprite);
    /// In the order made.
    std::vector<MaterialPtr> All() const;
    void Clear() { _materials.clear(); }

private:
    MaterialPtr _source;
    OrderedMap<std::string, MaterialPtr> _materials;
};

}  // namespace ottra::editor::map
