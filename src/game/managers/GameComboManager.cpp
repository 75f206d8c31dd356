/*
 * Feeds card moves and game states into one ComboCount and passes each resulting change through
 * Raise to listeners and the pearl manager. The undo flag lasts from a turn's start to its end, so
 * moves inside an undo turn are counted as such. CompleteCombo closes the run at once but delays
 * the draw behind an input lock.
 */
#include "game/managers/GameComboManager.h"

#include "ui/InputLock.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

void GameComboManager::OnStart() {
    if (!_gamePearlManager->IsActive()) {
        return;
    }
    GameEvents& events = ModelEvents(_eventManager);
    events.OnTurnStart.Subscribe(this, [this](bool isUndo) {
        if (!_isDisabled) {
            _isUndo = isUndo;
        }
    });
    events.OnTurnEnd.Subscribe(this, [this] {
        if (!_isDisabled) {
            _isUndo = false;
        }
    });
    events.OnCardMove.Subscribe(
        this, [this](const auto&, eCardPlace from, eCardPlace to, const auto&) { OnCardMove(from, to); });
    events.OnGameState.Subscribe(this, [this](int talonCardCount, int fieldCardCount, bool, bool) {
        OnGameState(talonCardCount, fieldCardCount);
    });
}

void GameComboManager::OnDestroy() {
    // The delayed draw normally releases the lock; if this object goes first, it must do so here
    // or input stays blocked.
    if (_isDrawPending) {
        InputLock::UnLockAll(COMPLETE_COMBO_LOCK);
    }
}

void GameComboManager::OnCardMove(eCardPlace from, eCardPlace to) {
    if (!_isDisabled) {
        Raise(Count().OnMove(from, to, _isUndo));
    }
}

void GameComboManager::OnGameState(int talonCardCount, int fieldCardCount) {
    if (_isDisabled) {
        return;
    }
    _talonCardsCounter = talonCardCount;
    Raise(Count().OnGameState(fieldCardCount));
}

void GameComboManager::CompleteCombo() {
    Raise(Count().CloseEarly());
    // An empty talon has nothing to draw, so neither lock nor timer is started.
    if (_talonCardsCounter > 0) {
        InputLock::LockAll(COMPLETE_COMBO_LOCK);
        _isDrawPending = true;
        CoroutineInterpolator::TimerUnmanaged(this, COMPLETE_COMBO_DRAW_DELAY, [this] {
            InputLock::UnLockAll(COMPLETE_COMBO_LOCK);
            _isDrawPending = false;
            _viewModelWrapper->Turn_ClickOnTalon();
        });
    }
}

model::ComboCount& GameComboManager::Count() const {
    if (!_count) {
        _count.emplace(_conf->LevelGlobal().ComboStartWith());
    }
    return *_count;
}

void GameComboManager::Raise(const model::ComboCount::Change& change) {
    if (change.isChanged) {
        _onComboUpdate.Raise(change.isEnd);
    }
    // Tests whether a value is present, not its size: a completed 0 is still raised, and 2 adds
    // two pearls.
    if (change.completed) {
        _onCompleteCombo.Raise(*change.completed);
        _gamePearlManager->PearlsInc(*change.completed);
    }
    if (change.reopened) {
        _onUnCompleteCombo.Raise(*change.reopened);
        _gamePearlManager->PearlsDec(*change.reopened);
    }
}

}  // namespace ottra::game
