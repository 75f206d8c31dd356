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
    if (_isDrawPending) {
        InputLock::UnLockAll(COMPLETE_COMBO_LOCK);
    }
}

void GameComboManager::OnCardMove(eCardPlace from, eCardPlace to) {
    if (_isDisabled) {
        return;
    }
    if (!_isUndo && from == eCardPlace::FIELD && to == eCardPlace::TALON_USED) {
        _comboLast = _combo;
        ++_combo;
        _onComboUpdate.Raise(false);
    } else if (!_isUndo && from == eCardPlace::TALON && to == eCardPlace::TALON_USED) {
        Close();
        _closedByDraws.push_back(_comboLast);
    } else if (_isUndo && from == eCardPlace::TALON_USED && to == eCardPlace::TALON) {
        if (!_closedByDraws.empty()) {
            _comboLast = _closedByDraws.back();
            _closedByDraws.pop_back();
        }
        Reopen();
    } else if (_isUndo && from == eCardPlace::TALON_USED && to == eCardPlace::FIELD) {
        StepBack();
    }
    _isCompletedByEndCombo = false;
}

void GameComboManager::OnGameState(int talonCardCount, int fieldCardCount) {
    if (_isDisabled) {
        return;
    }
    _talonCardsCounter = talonCardCount;
    if (fieldCardCount == 0 && IsComboActive()) {
        Close();
        _isCompletedByEndCombo = true;
    }
}

void GameComboManager::CompleteCombo() {
    Close();
    _isCompletedByEndCombo = true;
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

void GameComboManager::Close() {
    if (_isCompletedByEndCombo) {
        return;
    }
    const int n = _combo;
    const int startWith = StartWith();
    _combo = 0;
    _comboLast = n;
    _onComboUpdate.Raise(n >= startWith);
    if (n >= startWith) {
        _onCompleteCombo.Raise(n - startWith);
        _gamePearlManager->PearlsInc(n - startWith);
    }
}

void GameComboManager::Reopen() {
    const int startWith = StartWith();
    _combo = _comboLast;
    _onComboUpdate.Raise(false);
    if (_comboLast >= startWith) {
        _onUnCompleteCombo.Raise(_comboLast - startWith);
        _gamePearlManager->PearlsDec(_comboLast - startWith);
    }
}

void GameComboManager::StepBack() {
    if (_combo < 1) {
        return;
    }
    _comboLast = _combo;
    --_combo;
    _onComboUpdate.Raise(false);
}

}  // namespace ottra::game
