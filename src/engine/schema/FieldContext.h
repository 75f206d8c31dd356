#pragma once

#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/Lifetime.h"
#include "engine/schema/DataNode.h"

namespace ottra {

class SceneObject;

/// What a reference may point at: an object, a transform or a component of some class or interface.
struct TargetType {
    const std::type_info& type;
    bool (*accepts)(Lifetime& candidate);

    template <class T>
    static TargetType Of() {
        return {typeid(T), [](Lifetime& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }};
    }
};

/// Where the value being read was written, and on which object.
class FieldContext {
public:
    /// For data that belongs to no object, and so holds no references.
    explicit FieldContext(const DataPlace& place) : _place(&place) {}
    /// `scope` is the outermost object that references can reach.
    FieldContext(const DataPlace& place, SceneObject& holder, SceneObject& scope)
        : _place(&place), _holder(&holder), _scope(&scope) {}

    const DataPlace& Place() const { return *_place; }
    /// The same object, another line.
    FieldContext At(const DataPlace& place) const;
    /// Throws a `DataError` with the file and line.
    [[noreturn]] void Fail(std::string_view message) const { _place->Fail(message); }

    /// The object whose component is being read.
    SceneObject& Holder() const;
    SceneObject& Scope() const { return *_scope; }

    /// The object meant by a path such as "Buy/Price", "..", "/Hud" or "" (the holder). Each name is looked for at any
    /// depth, nearest first; the first name also around the holder, in ever wider circles.
    SceneObject& FindObject(std::string_view path) const;
    /// What "@Path", "@Path:Component" or the name of a layout, which then serves as a template, refers to.
    Lifetime& FindTarget(std::string_view reference, const TargetType& type) const;
    /// The same, but "@Path/*" gives the target on each child that has one.
    std::vector<Lifetime*> FindTargets(std::string_view reference, const TargetType& type) const;

private:
    SceneObject* FindBelow(const SceneObject& top, std::string_view name) const;
    SceneObject* FindAround(std::string_view name) const;

    const DataPlace* _place;
    SceneObject* _holder = nullptr;
    SceneObject* _scope = nullptr;
};

/// From the parts of an original to those of its copy.
class CloneMap {
public:
    void Add(const Lifetime& original, Lifetime& copy) { _copies.emplace(&original, &copy); }
    /// Null for something outside the original.
    Lifetime* CopyOf(const Lifetime& original) const;

private:
    std::unordered_map<const Lifetime*, Lifetime*> _copies;
};

}  // namespace ottra
