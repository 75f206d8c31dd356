/*
 * Builds object trees from expanded data or copies existing ones, in two phases. Build, BuildScene
 * and Copy create the objects and components and plant them under the parent, noting each
 * component for later. Finish then fills in the fields, when everything a reference may point at
 * exists, and wakes the components last. An assembler destroyed before that takes its planted
 * roots out of the parent again.
 */
#include "engine/schema/TreeAssembler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/schema/ComponentRegistry.h"
#include "engine/schema/PoseAttributes.h"

namespace ottra {

TreeAssembler::TreeAssembler(ParentArg parent)
    : _parent(parent.Get() ? *parent.Get() : Engine::Get().Scenes().TopForNewRoots()) {}

// Finish empties `_roots` once all fields are set, so this undoes only a build that was dropped or
// that failed on the way.
TreeAssembler::~TreeAssembler() {
    for (SceneObject* root : _roots) {
        root->LeaveParent();
    }
}

SceneObject& TreeAssembler::Build(const DataNode& object) {
    // The whole tree is built before it is planted, so an error in BuildTree leaves the parent
    // untouched. The new root becomes the scope, and references cannot climb out of it.
    _scope = &Plant(BuildTree(object));
    return *_scope;
}

void TreeAssembler::BuildScene(const DataNode& scene) {
    // With the parent as scope, the roots of a scene can refer to one another.
    _scope = &_parent;
    for (const DataNode& root : scene.children) {
        Plant(BuildTree(root));
    }
}

SceneObject& TreeAssembler::Copy(const SceneObject& original) {
    // No scope is set, as Finish needs one only for components built from data.
    return Plant(CopyTree(original));
}

void TreeAssembler::Finish() {
    const ComponentRegistry& registry = Engine::Get().Registry();
    for (const auto& [component, node] : _built) {
        const FieldContext context(node->place, component->Object(), *_scope);
        // BuildComponent has dealt with 'enabled' already, as it is no field of the schema.
        registry.TypeOf(*component).schema().Read(SchemaOwner(*component), *node, context, "enabled");
    }
    for (const auto& [copy, original] : _copied) {
        registry.TypeOf(*copy).schema().Copy(SchemaOwner(*original), SchemaOwner(*copy), _cloneMap);
    }

    // All roots add to one list before the first Reconcile runs, so no component is reconciled
    // while a later root has yet to inherit.
    std::vector<Component*> waking;
    for (SceneObject* root : std::exchange(_roots, {})) {
        root->Inherit(waking);
    }
    std::ranges::for_each(waking, &Component::Reconcile);
}

std::unique_ptr<SceneObject> TreeAssembler::BuildTree(const DataNode& node) {
    // `from` and `before` are not in the list, because ExpandObject has used them up; a node must
    // be expanded before it comes here.
    node.RejectAttributesBut(
        {"name", "at", "size", "anchor", "stretch", "margin", "pivot", "scale", "rotation", "z", "active", "layer"});
    std::unique_ptr<SceneObject> object(new SceneObject(std::string(node.Value("name"))));
    object->_transform.SetPose(ReadPose(node));
    object->_isActiveSelf = ParseFieldOr(node, "active", true);
    if (const DataAttribute* layer = node.Find("layer")) {
        object->_ownLayer = Layers::Id(layer->value);
    }
    for (const DataNode& child : node.children) {
        if (child.tag == "object") {
            object->Adopt(BuildTree(child));
        } else {
            BuildComponent(*object, child);
        }
    }
    return object;
}

void TreeAssembler::BuildComponent(SceneObject& object, const DataNode& node) {
    const ComponentType* type = Engine::Get().Registry().Find(node.tag);
    if (!type) {
        node.place.Fail(fmt::format("there is no component '{}'; is it in its module's RegisterComponents?", node.tag));
    }
    Component& component = Attach(object, *type);
    component._isEnabled = ParseFieldOr(node, "enabled", true);
    // The node is kept by address and read in Finish, so the data must live until then.
    _built.emplace_back(&component, &node);
}

std::unique_ptr<SceneObject> TreeAssembler::CopyTree(const SceneObject& original) {
    std::unique_ptr<SceneObject> object(new SceneObject(original._name));
    object->_transform.SetPose(original._transform.GetPose());
    object->_isActiveSelf = original._isActiveSelf;
    object->_ownLayer = original._ownLayer;
    // Object, transform and components are all entered, since a reference may point at any of
    // them. Fields wait for Finish because they may refer to parts that are copied later.
    _cloneMap.Add(original, *object);
    _cloneMap.Add(original._transform, object->_transform);

    for (const Component& source : original.Components()) {
        Component& component = Attach(*object, Engine::Get().Registry().TypeOf(source));
        component._isEnabled = source._isEnabled;
        _cloneMap.Add(source, component);
        _copied.emplace_back(&component, &source);
    }
    for (const SceneObject& child : original.Children()) {
        object->Adopt(CopyTree(child));
    }
    return object;
}

Component& TreeAssembler::Attach(SceneObject& object, const ComponentType& type) {
    Component& component = *object._components.emplace_back(type.create());
    // Set only after `create` has returned, so a component's constructor cannot rely on its
    // object.
    component._object = &object;
    return component;
}

SceneObject& TreeAssembler::Plant(std::unique_ptr<SceneObject> tree) {
    // The parent takes ownership; `_roots` only remembers the tree for Finish or the destructor.
    return *_roots.emplace_back(&_parent.Adopt(std::move(tree)));
}

}  // namespace ottra
