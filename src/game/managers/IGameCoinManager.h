#pragma once

#include <functional>

#include "base/Event.h"

namespace ottra::game {

/// Pays the coins of a level: a growing amount for each field card in a run, the talon cards left after a win, and
/// the level-cleared bonus at the end.
class IGameCoinManager {
public:
    /// Pays the next talon card after a win and answers its coins; 0 once none is left.
    using TalonReward = std::function<int()>;

    virtual ~IGameCoinManager() = default;

    /// Paid in this level so far.
    virtual int CollectedCoins() const = 0;
    /// The bonus that `CalculateResult` worked out.
    virtual int LevelClearedCoins() const = 0;
    /// Works out the level-cleared bonus and pays it. Called once, after the end-of-level animations.
    virtual void CalculateResult() = 0;
    /// Raised once after a won level; each call of the function pays one talon card.
    virtual const Event<const TalonReward&>& OnTalonReward() const = 0;
    /// A field card has paid.
    virtual const Event<int /*cardId*/, int /*coins*/>& OnCardPickup() const = 0;
    /// Its place in the run, from 1, for the rising chain sound.
    virtual const Event<int /*index*/>& OnSoundCombo() const = 0;
};

}  // namespace ottra::game
