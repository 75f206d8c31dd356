#pragma once

#include "base/Event.h"
#include "engine/Math.h"

namespace ottra::game {

/// Turns the level's score and coin events into where and when award effects should play.
class IGameAwardVisualManager {
public:
    virtual ~IGameAwardVisualManager() = default;

    /// The counting of the talon's cards after a win has finished.
    virtual bool IsEnd() const = 0;

    /// Star progress, 0 to 3 stars.
    virtual const Event<float>& OnStarProgressChanged() const = 0;
    /// World position, and the factor for the star's flight time (1, or 0.22 when hurried).
    virtual const Event<Vec2, float>& OnStarSpawned() const = 0;
    /// World position and coins.
    virtual const Event<Vec2, int>& OnCoinSpawned() const = 0;
    /// The value of a closed combo, 1 or more.
    virtual const Event<int>& OnCombo() const = 0;
    /// One card of the talon has been counted after a win.
    virtual const Event<>& OnTalonCardRemoved() const = 0;
};

}  // namespace ottra::game
