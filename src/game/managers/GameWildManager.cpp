/*
 * Sells wild cards through the shared purchase code and raises a hint when an active combo has no
 * next card.
 */
#include "game/managers/GameWildManager.h"

namespace ottra::game {
namespace {

const InLevelPurchase::Good WILD = {
    &profile::IVirtualGoodsManager::FreeWilds,
    &profile::IVirtualGoodsManagerWritable::FreeWilds,
    &conf::ConfLevel::WildBaseCost,
    profile::eConsDecCategory::WILD,
    &profile::IMetaCoinsContainer::IncWildCard,
    /*isFreeUseSaved=*/true,
    /*isPriceRising=*/false,
};

}  // namespace

GameWildManager::GameWildManager() : InLevelPurchase(WILD) {}

void GameWildManager::OnStart() {
    InLevelPurchase::OnStart();
    // Each closed combo gets a new index, which allows one more hint.
    _comboManager->OnCompleteCombo().Subscribe(this, [this] { ++_comboTmpIndex; });
    ModelEvents(_eventManager).OnGameState.Subscribe(this, [this](int, int, bool, bool isNextCardExist) {
        OnGameState(isNextCardExist);
    });
}

void GameWildManager::OnGameState(bool isNextCardExist) {
    // The indices start at 0 and 1, so the first stuck combo hints and stores 1. Further states
    // stay quiet until a combo closes and makes the index 2.
    if (!isNextCardExist && _comboManager->IsComboActive() && _lastJumpedComboIndex != _comboTmpIndex) {
        _lastJumpedComboIndex = _comboTmpIndex;
        _onJumpWild.Raise();
    }
}

void GameWildManager::Use() {
    if (!Pay()) {
        return;
    }
    _viewModelWrapper->AddWildCardToTalon();
    _onUpdateState.Raise();
    _onUse.Raise();
}

}  // namespace ottra::game
