#pragma once

#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/schema/FieldContext.h"

namespace ottra {

struct ComponentType;

/// Makes objects in two goes: first the whole tree, then the fields, which may thus refer to any part of it.
/// Nothing wakes before `Finish`, and if that is never reached the objects vanish. Internal to the engine.
class TreeAssembler {
public:
    explicit TreeAssembler(ParentArg parent);
    TreeAssembler(const TreeAssembler&) = delete;
    TreeAssembler& operator=(const TreeAssembler&) = delete;
    ~TreeAssembler();

    /// The nodes must last until `Finish`.
    SceneObject& Build(const DataNode& object);
    void BuildScene(const DataNode& scene);
    SceneObject& Copy(const SceneObject& original);

    /// Sets the fields, then wakes what is active.
    void Finish();

private:
    std::unique_ptr<SceneObject> BuildTree(const DataNode& node);
    void BuildComponent(SceneObject& object, const DataNode& node);
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);
    static Component& Attach(SceneObject& object, const ComponentType& type);
    SceneObject& Plant(std::unique_ptr<SceneObject> tree);

    SceneObject& _parent;
    SceneObject* _scope = nullptr;
    std::vector<SceneObject*> _roots;
    std::vector<std::pair<Component*, const DataNode*>> _built;
    std::vector<std::pair<Component*, const Component*>> _copied;
    CloneMap _cloneMap;
};

}  // namespace ottra
