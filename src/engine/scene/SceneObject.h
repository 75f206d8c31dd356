#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "engine/scene/Layers.h"
#include "engine/scene/OwnedRange.h"
#include "engine/scene/Transform.h"

namespace ottra {

class Component;
class Scene;
class SceneObject;

/// Names a parent by whatever is at hand: an object, a transform, a `Ref` to either, or `nullptr` for none.
class ParentArg {
public:
    ParentArg(std::nullptr_t) {}
    ParentArg(SceneObject* object) : _object(object) {}
    ParentArg(SceneObject& object) : _object(&object) {}
    ParentArg(const Transform& transform) : _object(&transform.Object()) {}
    template <class T>
    ParentArg(const Ref<T>& parent) : ParentArg(*parent) {}

    SceneObject* Get() const { return _object; }

private:
    SceneObject* _object = nullptr;
};

/// Whether a search also looks at objects that are switched off.
enum class eInactive { SKIP, INCLUDE };

/// A named node of a scene's tree, with a transform and any number of components.
///
/// Objects are freed only between frames, so a plain pointer or reference is good for the rest of the call.
/// Keep a `Ref` for anything longer, and across every wait of a routine.
class SceneObject final : public virtual Lifetime {
public:
    /// A new, empty, active object: the last child of `parent`, or the last root of the active scene.
    static SceneObject& Create(std::string name, ParentArg parent = nullptr);
    /// The first active object of that name in any scene; empty when there is none. Walks everything.
    static Ref<SceneObject> Find(std::string_view name);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const;

    /// Removes the object and all below it at the end of the frame; until then it works as before.
    void Destroy();
    /// The same after scaled `seconds`, whether or not the object is active meanwhile.
    void DestroyAfter(float seconds);
    /// True once this object or one above it has been told to go.
    bool IsDestroyed() const;

    // Activity.

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Active itself, and so is everything above it.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Components wake, and hear that they are enabled or disabled, inside this call. Deactivating ends their routines.
    void SetActive(bool isActive);

    /// The object's own layer if it has one, else its parent's.
    int Layer() const { return _layer; }
    /// For this object and those below it that have no layer of their own.
    void SetLayer(std::string_view name);
    /// For this object and everything below it.
    void SetLayerRecursively(std::string_view name);
    /// Goes back to following the parent.
    void InheritLayer();

    // The tree. A later sibling is drawn over an earlier one.

    /// Null for a root.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Becomes the last child, keeping the local pose. With no parent it becomes a root of its scene.
    void SetParent(ParentArg parent);
    /// The same, but stays where it is in the world, with its rotation and scale.
    void SetParentKeepingWorld(ParentArg parent);
    /// True also for the object itself.
    bool IsInside(const SceneObject& ancestor) const;

    OwnedRange<SceneObject> Children() const { return OwnedRange(_children); }
    /// A child by name, or one further down by a path such as "Panel/Title". Active or not; empty when there is none.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name anywhere below, in hierarchy order, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    void DestroyChildren();

    int SiblingIndex() const;
    /// Held to the places there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components. `T` may be a class or an interface. A search that finds nothing gives an empty `Ref`.

    OwnedRange<Component> Components() const { return OwnedRange(_components); }

    /// On an active object the component wakes inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }

    /// As `GetComponent`, without the cost of a `Ref`, for code that looks every frame.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* found = object->FindComponent<T>()) {
                return found;
            }
        }
        return {};
    }

    /// On this object, active or not, or else below it in hierarchy order.
    template <class T>
    Ref<T> GetComponentInChildren(eInactive inactive = eInactive::SKIP) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) {
                found = (*child)->GetComponentInChildren<T>(inactive);
            }
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(eInactive inactive = eInactive::SKIP) const {
        std::vector<Ref<T>> found;
        Walk([&found](const SceneObject& object) { object.Collect(found); }, inactive);
        return found;
    }

    /// Calls `visit(SceneObject&)` for this object and all below it, each before its children.
    template <class Visit>
    void Walk(const Visit& visit, eInactive inactive = eInactive::INCLUDE) const {
        visit(const_cast<SceneObject&>(*this));
        for (SceneObject& child : Children()) {
            if (child.IsSearched(inactive)) {
                child.Walk(visit, inactive);
            }
        }
    }

private:
    friend class Graveyard;
    friend class Scene;
    friend class SceneManager;
    friend class TreeAssembler;

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.emplace_back(match);
            }
        }
    }
    bool IsSearched(eInactive inactive) const { return _isActiveSelf || inactive == eInactive::INCLUDE; }

    void Attach(std::unique_ptr<Component> component);
    /// Links the child in and nothing more; `Settle` follows.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    /// False when the object is already on its way out.
    bool Relink(SceneObject& parent);
    SceneObject& ParentOrTop(ParentArg parent) const;

    /// Brings what is inherited up to date from here down, then tells the components whose object came on or went off.
    void Settle();
    void Inherit(std::vector<Component*>& affected);

    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDoomed = false;  ///< Told to go.
    bool _isDying = false;   ///< Past saving: its destroy hooks have begun.
    int _layer = Layers::DEFAULT;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    /// The roots of a scene hang from a hidden top object, the only one to have a scene instead of a parent.
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    mutable Transform _transform{*this};
    std::optional<int> _ownLayer;
    std::string _name;
};

}  // namespace ottra
