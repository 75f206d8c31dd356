#pragma once

#include <array>
#include <vector>

#include "engine/input/Picker.h"
#include "engine/input/PointerHandlers.h"

namespace ottra {

/// Turns each frame's raw `Input` into the events of PointerHandlers.h. Internal to the engine.
class PointerRouter {
public:
    void Route();

private:
    /// What one button is doing, from its press to its release.
    struct Gesture {
        Vec2 pressPosition;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool canClick = false;
        bool isDragging = false;
    };

    PointerEvent EventOf(eMouseButton button) const;
    Gesture& GestureOf(eMouseButton button) { return _gestures[static_cast<std::size_t>(button)]; }

    void RouteToColliders();
    void Hover();
    void Press(eMouseButton button);
    void Drag(eMouseButton button);
    void Release(eMouseButton button);

    Picker _picker;
    Ref<SceneObject> _hit;
    std::vector<Ref<SceneObject>> _hovered;  ///< The hit object and all above it.
    std::array<Gesture, 3> _gestures;
    Ref<SceneObject> _pressedByCollider;
};

}  // namespace ottra
