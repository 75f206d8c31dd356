#include "game/managers/GameUndoManager.h"

namespace ottra::game {
namespace {

const InLevelPurchase::Good UNDO = {
    &profile::IVirtualGoodsManager::FreeUndo,
    &profile::IVirtualGoodsManagerWritable::FreeUndo,
    &conf::ConfLevel::UndoBaseCost,
    profile::eConsDecCategory::UNDO,
    &profile::IMetaCoinsContainer::IncUndo,
    /*isFreeUseSaved=*/true,
    /*isPriceRising=*/true,
};

}  // namespace

GameUndoManager::GameUndoManager() : InLevelPurchase(UNDO) {}

void GameUndoManager::OnStart() {
    InLevelPurchase::OnStart();
    ModelEvents(_eventManager).OnGameState.Subscribe(this, [this](int, int, bool isCanUndo, bool) {
        if (isCanUndo != _isCanUndo) {
            _isCanUndo = isCanUndo;
            _onUpdateState.Raise();
        }
    });
}

void GameUndoManager::Use() {
    // A press can still arrive while the button fades out, or through the tutorial's stand-in for it: with nothing
    // to take back it must cost nothing.
    if (!_isCanUndo || !Pay()) {
        return;
    }
    _viewModelWrapper->Undo();
    _onUse.Raise();
    _onUpdateState.Raise();
}

}  // namespace ottra::game
