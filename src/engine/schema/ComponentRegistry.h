#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace ottra {

struct ComponentType {
    std::string name;
    Component* (*create)() = nullptr;  ///< The caller owns the result.
    const TypeSchema& (*schema)() = nullptr;
};

/// The address that a component's `TypeSchema` takes as its owner.
inline void* SchemaOwner(const Component& component) {
    return dynamic_cast<void*>(const_cast<Component*>(&component));
}

/// The components that layouts can name and `Clone` can copy. Each module adds its own in `RegisterComponents`.
class ComponentRegistry {
public:
    /// Throws when the name or the class is there already.
    template <std::derived_from<Component> T>
    void Add(std::string name) {
        Add(typeid(T), {std::move(name), []() -> Component* { return new T(); }, &SchemaOf<T>});
    }

    /// Null when there is none of that name.
    const ComponentType* Find(std::string_view name) const;
    /// Null when the component's own class was not added.
    const ComponentType* FindTypeOf(const Component& component) const;
    /// The same, but throws.
    const ComponentType& TypeOf(const Component& component) const;

private:
    void Add(const std::type_info& type, const ComponentType& entry);

    std::map<std::string, ComponentType, std::less<>> _byName;
    std::unordered_map<std::type_index, ComponentType> _byClass;
};

}  // namespace ottra
