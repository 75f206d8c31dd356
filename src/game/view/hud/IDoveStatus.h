#pragma once

#include "engine/Math.h"

namespace ottra::game {

/// The plate that shows a dove and its letter while a dove is on the table.
class IDoveStatus {
public:
    virtual ~IDoveStatus() = default;

    /// World position from which the dove sets out.
    virtual Vec2 FlyPosWorld() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace ottra::game
