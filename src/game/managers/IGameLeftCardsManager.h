#pragma once

#include "base/Event.h"

namespace ottra::game {

/// Sells extra cards for an empty talon: a free pack first, else coins, dearer with each purchase in the level.
class IGameLeftCardsManager {
public:
    virtual ~IGameLeftCardsManager() = default;

    virtual int FreeCount() const = 0;
    virtual int Cost() const = 0;
    /// Cards that one use adds.
    virtual int Count() const = 0;
    /// The talon is empty.
    virtual bool IsAvailable() const = 0;
    virtual const Event<>& OnUpdateState() const = 0;
    virtual const Event<>& OnUse() const = 0;
    virtual void Use() = 0;
};

}  // namespace ottra::game
