#pragma once

#include <concepts>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace ottra {

namespace detail {
[[noreturn]] void ThrowNotOnRoot(SceneObject& root, std::string_view layout, const std::type_info& type);
Component& CloneComponent(const Component& original, ParentArg parent);
}  // namespace detail

/// Builds a layout as the last child of `parent`, or as a root of the active scene. Its components wake inside this
/// call. `layout` is the file's path in data/layouts without ".xml", or just its name if no other file has it.
/// Throws `DataError` for a missing or faulty file, and then leaves nothing behind.
SceneObject& Instantiate(std::string_view layout, ParentArg parent = nullptr);

/// The same, giving the `T` on the layout's root. Throws when there is none.
template <class T>
Ref<T> Instantiate(std::string_view layout, ParentArg parent = nullptr) {
    SceneObject& root = Instantiate(layout, parent);
    Ref<T> component = root.GetComponent<T>();
    if (!component) {
        detail::ThrowNotOnRoot(root, layout, typeid(T));
    }
    return component;
}

/// Copies an object and all below it: names, local poses, switches, layers and the components' described fields.
/// References and handlers that point into the original point into the copy; the others stay as they are.
/// The copy of an object that is itself switched off is off too.
SceneObject& Clone(const SceneObject& original, ParentArg parent = nullptr);

/// Copies the component's whole object, and gives the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Clone(const T& original, ParentArg parent = nullptr) {
    return &static_cast<T&>(detail::CloneComponent(original, parent));
}

}  // namespace ottra
