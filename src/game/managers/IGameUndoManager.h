#pragma once

#include "base/Event.h"

namespace ottra::game {

/// Sells taking the last turn back: a free undo first, else coins, dearer with each purchase in the level.
class IGameUndoManager {
public:
    virtual ~IGameUndoManager() = default;

    /// The player's free undos.
    virtual int FreeCount() const = 0;
    /// What the next purchase with coins costs.
    virtual int Cost() const = 0;
    /// There is a turn to take back.
    virtual bool IsAvailable() const = 0;
    /// Something that the button shows has changed.
    virtual const Event<>& OnUpdateState() const = 0;
    virtual const Event<>& OnUse() const = 0;
    /// Call only while `IsAvailable`. Without the coins, nothing happens but the shop.
    virtual void Use() = 0;
};

}  // namespace ottra::game
