#pragma once

#include "base/Event.h"

namespace ottra::game {

/// The pearls earned with combos in this level; a win adds them to the player's.
class IGamePearlManager {
public:
    virtual ~IGamePearlManager() = default;

    /// Pearls, and with them combos, count once the player has opened the level "pearls_start_with".
    virtual bool IsActive() const = 0;
    virtual int PearlAmount() const = 0;
    // Both do nothing while inactive.
    virtual void PearlsInc(int value) = 0;
    virtual void PearlsDec(int value) = 0;
    /// Raised with the change, negative for a decrease.
    virtual const Event<int /*change*/>& OnUpdateState() const = 0;
};

}  // namespace ottra::game
