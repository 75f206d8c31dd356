/*
 * Offers the extra-cards purchase by joining the shared purchase base, which answers price and
 * free units, to the interface that exposes them. Availability follows the talon count kept from
 * game states.
 */
#pragma once

#include "game/IAddCards.h"
#include "game/managers/IGameLeftCardsManager.h"
#include "game/managers/InLevelPurchase.h"

namespace ottra::game {

/// Adds five cards to an empty talon, for a free pack or for coins.
class GameLeftCardsManager final : public InLevelPurchase, public IGameLeftCardsManager {
public:
    GameLeftCardsManager();

    int FreeCount() const override { return FreeUnits(); }
    int Cost() const override { return NextCost(); }
    // The pack's size comes from the level's configuration, so it can differ between levels.
    int Count() const override { return Level().CardsAddCount(); }
    bool IsAvailable() const override { return _talonCardCount == 0; }
    const Event<>& OnUpdateState() const override { return _onUpdateState; }
    const Event<>& OnUse() const override { return _onUse; }
    void Use() override;

private:
    void OnStart() override;
    // Lets the base class raise this class's own update event.
    void RaiseUpdateState() override { _onUpdateState.Raise(); }
    void OnPaid(const profile::IProfileWritable& transaction, bool isWithCoins) override;

    DIVar<IAddCards> _addCards;
    int _talonCardCount = 0;
    Event<> _onUpdateState;
    Event<> _onUse;
};

}  // namespace ottra::game
