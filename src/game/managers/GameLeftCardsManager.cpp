/*
 * Sells extra talon cards through the shared purchase code: Use pays first, then adds the cards
 * and tells listeners, while OnPaid reports the way of payment to `_addCards`.
 */
#include "game/managers/GameLeftCardsManager.h"

namespace ottra::game {
namespace {

const InLevelPurchase::Good EXTRA_CARDS = {
    &profile::IVirtualGoodsManager::FreeCards,
    &profile::IVirtualGoodsManagerWritable::FreeCards,
    &conf::ConfLevel::CardsBaseCost,
    profile::eConsDecCategory::ADD5CARDS,
    &profile::IMetaCoinsContainer::IncAdditionalCards,
    /*isFreeUseSaved=*/false,
    /*isPriceRising=*/true,
};

}  // namespace

GameLeftCardsManager::GameLeftCardsManager() : InLevelPurchase(EXTRA_CARDS) {}

void GameLeftCardsManager::OnStart() {
    InLevelPurchase::OnStart();
    ModelEvents(_eventManager).OnGameState.Subscribe(this, [this](int talonCardCount, int, bool, bool) {
        // Raises on a changed count alone; as the stored count starts at 0, a first state with an
        // empty talon raises nothing.
        if (talonCardCount != _talonCardCount) {
            _talonCardCount = talonCardCount;
            _onUpdateState.Raise();
        }
    });
}

void GameLeftCardsManager::OnPaid(const profile::IProfileWritable& transaction, bool isWithCoins) {
    // Without this optional listener the purchase still goes through, just unreported.
    if (!_addCards) {
        return;
    }
    if (isWithCoins) {
        _addCards->UseCoinsAndBuyCards(transaction);
    } else {
        _addCards->UseFreeAndBuyCards(transaction);
    }
}

void GameLeftCardsManager::Use() {
    if (!Pay()) {
        return;
    }
    _viewModelWrapper->AddCardsToTalon(Count());
    _onUpdateState.Raise();
    _onUse.Raise();
}

}  // namespace ottra::game
