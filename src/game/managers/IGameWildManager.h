#pragma once

#include "base/Event.h"

namespace ottra::game {

/// Sells a wild card onto the used pile: a free one first, else its price in coins.
class IGameWildManager {
public:
    virtual ~IGameWildManager() = default;

    virtual int FreeCount() const = 0;
    virtual int Cost() const = 0;
    /// Always true.
    virtual bool IsAvailable() const = 0;
    virtual const Event<>& OnUpdateState() const = 0;
    virtual const Event<>& OnUse() const = 0;
    /// The player is stuck in an active combo: the wild button hints at itself, once per combo.
    virtual const Event<>& OnJumpWild() const = 0;
    virtual void Use() = 0;
};

}  // namespace ottra::game
