#pragma once

#include "base/Event.h"

namespace ottra::map {

/// The player's avatar on the map. Times are seconds; below 0.0001 it jumps.
class IMapPlayer {
public:
    virtual ~IMapPlayer() = default;
    /// The level, or wheel, where it was last sent.
    virtual int Level() const = 0;
    /// Hops to the current level's button.
    virtual void UpdateLevel(float time) = 0;
    virtual void GoToWheel(float time, int wheelId) = 0;
    /// The chapter must have an end point.
    virtual void GoToEndPoint(float time, int chapterId) = 0;
    /// Raised when a hop has ended.
    virtual const Event<>& OnUpdatePosition() const = 0;
};

}  // namespace ottra::map
