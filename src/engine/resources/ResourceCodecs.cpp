/*
 * Turns a resource's name in a data field into a shared pointer, with the lookup chosen at compile
 * time from the resource type. Sprites, clips and fonts must exist, so a null from their lookup is
 * reported through the field's context.
 */
#include "engine/resources/ResourceCodecs.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/resources/Resources.h"
#include "engine/schema/FieldContext.h"

namespace ottra {

template <class Resource>
std::shared_ptr<Resource> ResourceCodec<Resource>::Parse(std::string_view name, const FieldContext& context) {
    const auto required = [&](std::shared_ptr<Resource> resource, std::string_view kind, std::string_view home) {
        if (!resource) {
            context.Fail(fmt::format("there is no {} '{}' in {}", kind, name, home));
        }
        return resource;
    };
    // Tested before the lookups, since `SharedMaterial` would make a material even for an empty
    // name.
    if (name.empty()) {
        return nullptr;
    }
    if constexpr (std::is_same_v<Resource, const Sprite>) {
        return required(Resources::FindSprite(name), "sprite", "data/art");
    } else if constexpr (std::is_same_v<Resource, const AudioClip>) {
        return required(Resources::FindAudioClip(name), "clip", "data/audio");
    } else if constexpr (std::is_same_v<Resource, const Font>) {
        return required(Resources::FindFont(name), "font", "the list of cmake/Data.cmake");
    } else {
        // Not wrapped in `required`: an unknown name makes a new material, so a misspelt one
        // raises no error.
        return Resources::SharedMaterial(name);
    }
}

template struct ResourceCodec<const Sprite>;
template struct ResourceCodec<const AudioClip>;
template struct ResourceCodec<const Font>;
template struct ResourceCodec<Material>;

}  // namespace ottra
