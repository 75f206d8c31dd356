#pragma once

#include "base/Lifetime.h"
#include "engine/Math.h"

namespace ottra::game {

/// Something that follows the pointer while it is dragged. The input system keeps the grabbed point under the pointer.
class IDragBody : public virtual Lifetime {
public:
    /// World position.
    virtual Vec2 Pos() const = 0;
    virtual void SetPos(Vec2 pos) = 0;
    /// After each move.
    virtual void OnDrag() = 0;
    /// After the last move, once the pointer is released.
    virtual void OnDragEnd() = 0;
};

}  // namespace ottra::game
