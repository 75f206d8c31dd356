/*
 * Turns the references written in scene and layout data into live objects, transforms and
 * components. A reference that starts with '@' is walked as a path from the holder, while a plain
 * one names a layout and leads to its template. Names in a path are matched within the scope
 * object, and a missing or ambiguous one ends in Fail at the current place. CloneMap serves
 * copying instead, by looking up which new part stands for an old one.
 */
#include "engine/schema/FieldContext.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "base/TypeName.h"
#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/schema/ComponentRegistry.h"
#include "engine/schema/LayoutLibrary.h"

namespace ottra {
namespace {

// The object itself is tried before its transform, and both before the components, of which the
// first match wins. `componentName` narrows only the components; when it is empty, the type alone
// decides.
Lifetime* TargetOn(SceneObject& object, const TargetType& type, std::string_view componentName = {}) {
    if (type.accepts(object)) {
        return &object;
    }
    if (type.accepts(object.GetTransform())) {
        return &object.GetTransform();
    }
    const ComponentRegistry& registry = Engine::Get().Registry();
    for (Component& component : object.Components()) {
        if (type.accepts(component) && (componentName.empty() || registry.TypeOf(component).name == componentName)) {
            return &component;
        }
    }
    return nullptr;
}

}  // namespace

// Only the address is kept, so `place` must outlive the returned context.
FieldContext FieldContext::At(const DataPlace& place) const {
    FieldContext moved = *this;
    moved._place = &place;
    return moved;
}

SceneObject& FieldContext::Holder() const {
    if (!_holder) {
        Fail("only a scene or a layout can refer to objects");
    }
    return *_holder;
}

SceneObject& FieldContext::FindObject(std::string_view path) const {
    SceneObject* object = &Holder();
    if (path.empty()) {
        return *object;
    }
    bool isFirst = true;
    for (const std::string& name : Split(path, "/")) {
        // '/Hud' splits into '' and 'Hud': the empty first name moves the start from the holder to
        // the scope.
        if (name.empty() && isFirst) {
            object = _scope;
        } else if (name == "..") {
            // The scope is the outer limit, so '..' from it gives null and fails below.
            object = object != _scope ? object->Parent() : nullptr;
        } else if (!name.empty()) {
            // Only the first name may be found outside the object reached so far. Later empty
            // names are skipped, so the 'Path/' that FindTargets passes means the same as 'Path'.
            object = isFirst ? FindAround(name) : FindBelow(*object, name);
        }
        if (!object) {
            Fail(fmt::format("'@{}' leads nowhere: there is no object '{}'", path, name));
        }
        isFirst = false;
    }
    return *object;
}

Lifetime& FieldContext::FindTarget(std::string_view reference, const TargetType& type) const {
    // '@Buy:Label' gives the path '@Buy' and the component 'Label'; without a colon the whole
    // reference is the path.
    const std::size_t colon = reference.find(':');
    const std::string_view path = reference.substr(0, colon);
    const std::string_view componentName = colon != reference.npos ? reference.substr(colon + 1) : "";

    LayoutLibrary& layouts = Engine::Get().Layouts();
    if (!path.starts_with('@') && !layouts.LayoutFiles().Has(path)) {
        Fail(fmt::format("there is no layout '{0}'; write '@{0}' to refer to an object", path));
    }
    SceneObject& object = path.starts_with('@') ? FindObject(path.substr(1)) : layouts.Template(path, *_place);
    Lifetime* target = TargetOn(object, type, componentName);
    if (!target) {
        Fail(fmt::format("'{}' has no {}", reference, TypeName(type.type)));
    }
    return *target;
}

std::vector<Lifetime*> FieldContext::FindTargets(std::string_view reference, const TargetType& type) const {
    if (!reference.starts_with('@') || !reference.ends_with('*')) {
        return {&FindTarget(reference, type)};
    }
    std::vector<Lifetime*> targets;
    for (SceneObject& child : FindObject(reference.substr(1, reference.size() - 2)).Children()) {
        if (Lifetime* target = TargetOn(child, type)) {
            targets.push_back(target);
        }
    }
    return targets;
}

// Searches level by level and finishes the level of the first match, so a second match at the same
// depth fails while deeper ones are not looked at. `top` itself is no candidate.
SceneObject* FieldContext::FindBelow(const SceneObject& top, std::string_view name) const {
    SceneObject* found = nullptr;
    std::vector<const SceneObject*> level{&top};
    while (!found && !level.empty()) {
        for (const SceneObject* parent : std::exchange(level, {})) {
            for (SceneObject& child : parent->Children()) {
                level.push_back(&child);
                if (child.Name() != name) {
                    continue;
                }
                if (found) {
                    Fail(fmt::format("'{}' may mean '{}' or '{}'", name, found->Path(), child.Path()));
                }
                found = &child;
            }
        }
    }
    return found;
}

SceneObject* FieldContext::FindAround(std::string_view name) const {
    // In each circle the objects below win over the circle's own name. The scope is left to the
    // lines after the loop, so the climb never passes it.
    for (SceneObject* circle = _holder; circle && circle != _scope; circle = circle->Parent()) {
        if (SceneObject* found = FindBelow(*circle, name)) {
            return found;
        }
        if (circle->Name() == name) {
            return circle;
        }
    }
    SceneObject* found = FindBelow(*_scope, name);
    return found || _scope->Name() != name ? found : _scope;
}

Lifetime* CloneMap::CopyOf(const Lifetime& original) const {
    const auto found = _copies.find(&original);
    return found != _copies.end() ? found->second : nullptr;
}

}  // namespace ottra
