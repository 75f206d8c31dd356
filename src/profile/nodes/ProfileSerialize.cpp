/*
 * Resets, writes and reads a profile node by passing the call on to each registered member, so
 * nested nodes are handled by recursion.
 */
#include "profile/nodes/ProfileSerialize.h"

#include <nlohmann/json.hpp>

namespace ottra::profile {

void ProfileSerialize::ResetToDefault() {
    for (const auto& [key, item] : _values) {
        item->ResetToDefault();
    }
}

Json ProfileSerialize::Serialize() const {
    Json json = Json::object();
    // An object that grows copies all its members, deeply.
    json.get_ref<Json::object_t&>().reserve(_values.size() + 1);
    for (const auto& [key, item] : _values) {
        json[key] = item->Serialize();
    }
    return json;
}

bool ProfileSerialize::Deserialize(const Json& json) {
    if (!json.is_object()) {
        return false;
    }
    for (const auto& [key, item] : _values) {
        const Json* member = FindMember(json, key);
        if (member != nullptr && !item->Deserialize(*member)) {
            return false;
        }
    }
    // Reached only when no member failed, so the hook can count on every key present in the file
    // having been read.
    OnDeserializeComplete();
    return true;
}

}  // namespace ottra::profile
