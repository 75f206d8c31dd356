/*
 * Tracks the field's card count and raises completion when a turn or combo ends with the field
 * empty, or when a bomb blows.
 */
#include "game/managers/GameStateManager.h"

namespace ottra::game {

void GameStateManager::OnStart() {
    GameEvents& events = ModelEvents(_eventManager);
    events.OnGameState.Subscribe(this,
                                 [this](int, int fieldCardCount, bool, bool) { _fieldCardsCount = fieldCardCount; });
    events.OnTurnEnd.Subscribe(this, &GameStateManager::TryToComplete);
    events.OnBombBlow.Subscribe(this, [this] { Complete(eGameComplete::BLOW); });
    // An open combo holds back completion at the turn's end, so its closing must try again.
    _gameComboManager->OnCompleteCombo().Subscribe(this, &GameStateManager::TryToComplete);
}

void GameStateManager::TryToComplete() {
    if (!_isGameComplete && _fieldCardsCount < 1 && !_gameComboManager->IsComboActive()) {
        Complete(eGameComplete::NORMAL);
    }
}

void GameStateManager::Complete(eGameComplete value) {
    // Set before raising, so listeners already see the level as complete.
    _isGameComplete = true;
    _onGameComplete.Raise(value);
}

}  // namespace ottra::game
