#pragma once

#include "engine/scene/Component.h"

namespace ottra {

/// Makes its object a root that survives scene loads, with the global services as its children.
/// A second root of the same id hands its children to the first.
class QMCore final : public Component {
public:
    /// The root that a restart tears down and builds anew.
    static constexpr int GAME_ROOT_ID = 1;

    static void Describe(Schema<QMCore>& schema);

    /// Empty when no root of that id has started.
    static Ref<QMCore> GetInstance(int id);
    static bool IsInstanceExist(int id) { return static_cast<bool>(GetInstance(id)); }

    /// Destroys the root with its children.
    static void DestroyCore(int id);
    /// Destroys the root, and leaves its children working until the active scene is replaced.
    static void DestroyByReloadScene(int id);

private:
    static void AddInstance(QMCore& core);

    void OnStart() override;
    void MoveChildrenTo(SceneObject& parent);

    int _id = GAME_ROOT_ID;
};

}  // namespace ottra
