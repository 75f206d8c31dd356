#pragma once

#include "base/Lifetime.h"

namespace ottra::game {

/// Slides the field under a fixed camera when the model moves its visible area.
class IMoveTable : public virtual Lifetime {
public:
    virtual bool IsInit() const = 0;
    /// Remembers the field's offset from this area position.
    virtual void Init(float x, float y) = 0;
    /// Moves the field to (x, y) plus that offset over `time` seconds, linear, replacing a move under way.
    virtual void Move(float x, float y, float time) = 0;
};

}  // namespace ottra::game
