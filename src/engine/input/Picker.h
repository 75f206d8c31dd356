#pragma once

#include "engine/draw/DrawOrder.h"

namespace ottra {

class Collider;

/// Finds what lies under a point of the window, given in pixels from the bottom left corner.
class Picker {
public:
    /// The object of the topmost graphic that takes pointer events; null when there is none.
    SceneObject* PickGraphic(Vec2 point);
    /// The topmost collider that has an `IColliderHandler` on its object or above; null when there is none.
    static Collider* PickCollider(Vec2 point);

private:
    DrawOrder _order;
};

}  // namespace ottra
