#pragma once

#include "base/Event.h"

namespace ottra::game {

/// Scores the level and turns the score into 0 to 3 stars. Meaningful from the end of the dealing turn on.
class IGameStarManager {
public:
    virtual ~IGameStarManager() = default;

    virtual int StarPoints() const = 0;
    /// Whole stars, `StarsProgress` rounded down.
    virtual int Stars() const = 0;
    /// 0 to 3; each whole number is one star's cap reached.
    virtual float StarsProgress() const = 0;
    virtual const Event<>& OnUpdateState() const = 0;
};

}  // namespace ottra::game
