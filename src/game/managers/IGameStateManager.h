#pragma once

#include "base/Event.h"
#include "game/GameComplete.h"

namespace ottra::game {

/// Decides when the level is over and how.
class IGameStateManager {
public:
    virtual ~IGameStateManager() = default;

    virtual bool IsGameComplete() const = 0;
    /// The field is empty.
    virtual bool IsWin() const = 0;
    /// 3 less the field cards, not below 0. The stars shown come from `IGameStarManager`.
    virtual int StarsCount() const = 0;
    virtual int FieldCardsCount() const = 0;
    /// Raised when the level is complete; a bomb or `ForcedCompleteLevel` may raise it again afterwards.
    virtual const Event<eGameComplete>& OnGameComplete() const = 0;
    /// Ends the level as NORMAL at once: the player gave up with an empty talon.
    virtual void ForcedCompleteLevel() = 0;
};

}  // namespace ottra::game
