#pragma once

#include <vector>

#include "engine/scene/Component.h"

// One-line behaviours that layouts attach to their objects.

namespace ottra {

/// Switches on objects that the layout keeps off.
class AwakeActivator final : public Component {
public:
    static void Describe(Schema<AwakeActivator>& schema);

private:
    void OnWake() override;

    std::vector<Ref<SceneObject>> _objects;
};

/// Switches its object off when the scene starts.
class DisableTemplates final : public Component {
    void OnStart() override { Object().SetActive(false); }
};

/// Spins its object, also while the game is paused.
class Rotation final : public Component {
public:
    static void Describe(Schema<Rotation>& schema);

private:
    void OnFrame() override;

    float _speed = 0;  ///< Degrees a second, anticlockwise.
};

}  // namespace ottra
