/*
 * Keeps each registered component type under both its name and its class, so that data can find it
 * by name and a live object by what it is. Both maps hold their own copy of the entry, and the
 * pointers given out stay valid as more types are added.
 */
#include "engine/schema/ComponentRegistry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/TypeName.h"

namespace ottra {

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found != _byName.end() ? &found->second : nullptr;
}

const ComponentType* ComponentRegistry::FindTypeOf(const Component& component) const {
    // Looks up the object's most derived class, so an unregistered subclass is not found through
    // its registered base.
    const auto found = _byClass.find(typeid(component));
    return found != _byClass.end() ? &found->second : nullptr;
}

const ComponentType& ComponentRegistry::TypeOf(const Component& component) const {
    const ComponentType* type = FindTypeOf(component);
    if (!type) {
        throw std::logic_error(fmt::format("{} is not registered: add it to its module's RegisterComponents",
                                           TypeName(typeid(component))));
    }
    return *type;
}

void ComponentRegistry::Add(const std::type_info& type, const ComponentType& entry) {
    // Both maps are checked before either is changed, so a clash leaves the registry as it was.
    if (_byName.contains(entry.name) || _byClass.contains(type)) {
        throw std::logic_error(fmt::format("The component '{}' is registered twice", entry.name));
    }
    _byName.emplace(entry.name, entry);
    _byClass.emplace(type, entry);
}

}  // namespace ottra
