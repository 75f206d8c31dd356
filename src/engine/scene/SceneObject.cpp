/*
 * Keeps the tree of scene objects and passes activity and layer down it. Creating, moving,
 * switching and relayering first change links or the object's own settings, then call Settle,
 * which recomputes what is inherited and lets the affected components reconcile. A parent owns its
 * children, and each child points back to it; Adopt and LeaveParent change both sides together.
 * Code that reads _parent unchecked relies on the object not being a scene's hidden top.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/SceneManager.h"

namespace ottra {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, ParentArg parent) {
    SceneObject& holder = parent.Get() ? *parent.Get() : Engine::Get().Scenes().TopForNewRoots();
    SceneObject& object = holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.Settle();
    return object;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    SceneObject* found = nullptr;
    Engine::Get().Scenes().Walk(
        [&](SceneObject& object) {
            // Walk cannot be cut short, so the test of found keeps later matches from replacing
            // the first.
            if (!found && object._name == name) {
                found = &object;
            }
        },
        eInactive::SKIP);
    return found;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

Scene& SceneObject::GetScene() const {
    return _scene ? *_scene : _parent->GetScene();
}

void SceneObject::Destroy() {
    // A second call finds the flag set, so the object is handed to the graveyard just once here.
    if (!std::exchange(_isDoomed, true)) {
        Engine::Get().GetGraveyard().Add(*this);
    }
}

void SceneObject::DestroyAfter(float seconds) {
    Engine::Get().GetGraveyard().AddAfter(*this, seconds);
}

bool SceneObject::IsDestroyed() const {
    // Doom is marked on the object told to go and looked up from below, so a child moved out in
    // time no longer counts as destroyed.
    return _isDoomed || (_parent && _parent->IsDestroyed());
}

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf != isActive) {
        _isActiveSelf = isActive;
        Settle();
    }
}

void SceneObject::SetLayer(std::string_view name) {
    _ownLayer = Layers::Id(name);
    Settle();
}

void SceneObject::SetLayerRecursively(std::string_view name) {
    // With every own layer cleared, the Settle inside SetLayer carries the new one all the way
    // down.
    Walk([](SceneObject& object) { object._ownLayer.reset(); });
    SetLayer(name);
}

void SceneObject::InheritLayer() {
    _ownLayer.reset();
    Settle();
}

void SceneObject::SetParent(ParentArg parent) {
    if (Relink(ParentOrTop(parent))) {
        Settle();
    }
}

void SceneObject::SetParentKeepingWorld(ParentArg parent) {
    // The world pose is read while the old parent still applies. It is set again after the move,
    // against the new parent, and before Settle, so that hooks see the final pose.
    const Vec2 position = _transform.Position();
    const float rotation = _transform.Rotation();
    const Vec2 scale = _transform.WorldScale();
    if (Relink(ParentOrTop(parent))) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        _transform.SetWorldScale(scale);
        Settle();
    }
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject& child : Children()) {
        if (child._name == path.substr(0, slash)) {
            // For "Panel/Title" the slash is at 5: "Panel" is matched here and "Title" is looked
            // for below it. The first child that matches decides; a later sibling of the same name
            // is not tried.
            return slash == path.npos ? Ref<SceneObject>(&child) : child.FindChild(path.substr(slash + 1));
        }
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject& child : Children()) {
        if (Ref<SceneObject> found = child._name == name ? Ref<SceneObject>(&child) : child.FindDescendant(name)) {
            return found;
        }
    }
    return {};
}

void SceneObject::DestroyChildren() {
    for (SceneObject& child : Children()) {
        child.Destroy();
    }
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    // Out of range is clamped: among four siblings, -3 becomes 0 and 99 becomes 3.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Rotating shifts just the siblings in between and keeps their order. In A B C D, moving A
        // to 2 gives B C A D; the other branch, moving D to 1, gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Set before Reconcile, whose hooks may already ask for the object.
    component->_object = this;
    _components.emplace_back(std::move(component))->Reconcile();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->_transform.Invalidate();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is taken out of the slot first, since erasing a slot that still held the object
    // would delete it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

bool SceneObject::Relink(SceneObject& parent) {
    // Without this check the object would end up owned by its own subtree, cut off from the scene.
    if (parent.IsInside(*this)) {
        throw std::invalid_argument("'" + Path() + "' cannot be put inside itself");
    }
    if (_isDying) {
        return false;
    }
    // Leaving comes before adopting, so moving to the present parent also works and makes the
    // object the last child.
    parent.Adopt(LeaveParent());
    return true;
}

SceneObject& SceneObject::ParentOrTop(ParentArg parent) const {
    return parent.Get() ? *parent.Get() : GetScene().Top();
}

void SceneObject::Settle() {
    // Every flag is set before the first hook runs, so that a hook sees the whole tree in its new state.
    std::vector<Component*> affected;
    Inherit(affected);
    for (Component* component : affected) {
        component->Reconcile();
    }
}

void SceneObject::Inherit(std::vector<Component*>& affected) {
    const bool isActive = _isActiveSelf && _parent->_isActiveInHierarchy;
    // Components are collected just where the effective state flips: a child that is itself
    // switched off stays inactive when its parent comes on, and its components are left alone.
    if (std::exchange(_isActiveInHierarchy, isActive) != isActive) {
        for (Component& component : Components()) {
            affected.push_back(&component);
        }
    }
    // The parent's layer is already current, because each object is brought up to date before its
    // children.
    _layer = _ownLayer.value_or(_parent->_layer);
    for (SceneObject& child : Children()) {
        child.Inherit(affected);
    }
}

}  // namespace ottra
