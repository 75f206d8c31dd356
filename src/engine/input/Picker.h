#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/DrawOrder.h"

namespace ottra {

class Collider;

/// Finds what lies under a point of the window, given in pixels from the bottom left corner.
///
/// Lining the drawables up is most of the cost of a pick, so a picker does it at its first pick of a frame and keeps
/// the line for the rest of that frame. One that lives from frame to frame is never stale; within a frame it sees the
/// scenes as they were at its first pick, so code that changes them and picks again in the same frame makes a new one.
class Picker {
public:
    /// The object of the topmost graphic that takes pointer events; null when there is none.
    SceneObject* PickGraphic(Vec2 point);
    /// The topmost collider that has an `IColliderHandler` on its object or above; null when there is none.
    static Collider* PickCollider(Vec2 point);

private:
    const std::vector<DrawOrder::Entry>& Entries();

    DrawOrder _order;
    const std::vector<DrawOrder::Entry>* _entries = nullptr;
    std::int64_t _frame = 0;  ///< Of `_entries`.
};

}  // namespace ottra
