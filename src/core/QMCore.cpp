/*
 * Keeps one root object for each id and lets it survive scene loads. The first root to start
 * enters itself in a shared map; a later one finds it there, gives its children away and destroys
 * itself. Tearing a root down frees its id for the next.
 */
#include "core/QMCore.h"

#include <map>

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/schema/Schema.h"

namespace ottra {
namespace {

std::map<int, Ref<QMCore>> rootsById;

}  // namespace

void QMCore::Describe(Schema<QMCore>& schema) {
    schema.Field("id", &QMCore::_id);
}

// Also empty when the root died without `DestroyCore`, since the map's `Ref` does not keep it
// alive.
Ref<QMCore> QMCore::GetInstance(int id) {
    const auto found = rootsById.find(id);
    return found != rootsById.end() ? found->second : nullptr;
}

void QMCore::DestroyCore(int id) {
    if (const Ref<QMCore> core = GetInstance(id)) {
        // Erased before the destruction, so the id is free at once and a new root can take it.
        rootsById.erase(id);
        core->Object().Destroy();
    }
}

void QMCore::DestroyByReloadScene(int id) {
    if (const Ref<QMCore> core = GetInstance(id)) {
        // The children must move out first, or they would be destroyed with the root.
        core->MoveChildrenTo(SceneObject::Create("Trash"));
        DestroyCore(id);
    }
}

void QMCore::AddInstance(QMCore& core) {
    // Assignment replaces an entry left by a dead root, which an insert would keep.
    rootsById[core._id] = &core;
}

void QMCore::OnStart() {
    if (const Ref<QMCore> first = GetInstance(_id)) {
        MoveChildrenTo(first->Object());
        Object().Destroy();
    } else {
        AddInstance(*this);
        Engine::Get().Scenes().KeepAcrossLoads(Object());
    }
}

void QMCore::MoveChildrenTo(SceneObject& parent) {
    // Collected beforehand, because giving a child a new parent changes the list being walked.
    std::vector<SceneObject*> children;
    for (SceneObject& child : Object().Children()) {
        children.push_back(&child);
    }
    for (SceneObject* child : children) {
        child->SetParentKeepingWorld(parent);
    }
}

}  // namespace ottra
