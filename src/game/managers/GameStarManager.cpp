#include "game/managers/GameStarManager.h"

namespace ottra::game {

void GameStarManager::OnStart() {
    ModelEvents(_eventManager).OnGameState.Subscribe(this, [this](int talonCardCount, int fieldCardCount, bool, bool) {
        OnGameState(talonCardCount, fieldCardCount);
    });
    _comboManager->OnCompleteCombo().Subscribe(this, [this](int value) { _combos.push_back(value); });
    _comboManager->OnUnCompleteCombo().Subscribe(this, [this] {
        if (!_combos.empty()) {
            _combos.pop_back();
        }
    });
}

void GameStarManager::OnGameState(int talonCardCount, int fieldCardCount) {
    if (_fieldInitialCardCount == -1) {
        _fieldInitialCardCount = fieldCardCount;
        const conf::ConfLevel& level = _conf->Levels().GetLevel(_gameProgressManager->CurrentLevel().LevelId());
        const auto dealt = static_cast<float>(_fieldInitialCardCount);
        _starCaps = {level.Star1Coef() * dealt, level.Star2Coef() * dealt, level.Star3Coef() * dealt};
    }
    _talonCardsCount = talonCardCount;
    _fieldCurrentCardCount = fieldCardCount;
    _onUpdateState.Raise();
}

int GameStarManager::StarPoints() const {
    int points = _fieldInitialCardCount - _fieldCurrentCardCount;
    if (!_comboManager->IsDisabled()) {
        for (const int value : _combos) {
            points += value < BIG_COMBO ? SMALL_COMBO_POINTS : BIG_COMBO_POINTS;
        }
    }
    if (_fieldCurrentCardCount == 0) {
        points += CLEARED_TABLE_POINTS;
    }
    if (_fieldCurrentCardCount <= 0) {
        points += _talonCardsCount * (_talonCardsCount + 1) / 2;
    }
    return points;
}

float GameStarManager::StarsProgress() const {
    const auto p = static_cast<float>(StarPoints());
    const auto [c1, c2, c3] = _starCaps;
    if (p >= c3) {
        return 3;
    }
    if (p >= c2) {
        return 2 + (p - c2) / (c3 - c2);
    }
    if (p >= c1) {
        return 1 + (p - c1) / (c2 - c1);
    }
    return p / c1;
}

}  // namespace ottra::game
