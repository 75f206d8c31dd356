/*
 * Feeds game states and closed or reopened combos into the star score, whose results are read on
 * demand.
 */
#include "game/managers/GameStarManager.h"

namespace ottra::game {

void GameStarManager::OnStart() {
    ModelEvents(_eventManager).OnGameState.Subscribe(this, [this](int talonCardCount, int fieldCardCount, bool, bool) {
        OnGameState(talonCardCount, fieldCardCount);
    });
    _comboManager->OnCompleteCombo().Subscribe(this, [this](int value) { _score.PushCombo(value); });
    _comboManager->OnUnCompleteCombo().Subscribe(this, [this] { _score.PopCombo(); });
}

void GameStarManager::OnGameState(int talonCardCount, int fieldCardCount) {
    // The first game state fixes the starting field count and the three star factors; later states
    // just update the score, since dealing again would replace that base.
    if (!_score.IsDealt()) {
        const conf::ConfLevel& level = _conf->Levels().GetLevel(_gameProgressManager->CurrentLevel().LevelId());
        _score.Deal(fieldCardCount, {level.Star1Coef(), level.Star2Coef(), level.Star3Coef()});
    }
    _score.Update(talonCardCount, fieldCardCount);
    _onUpdateState.Raise();
}

}  // namespace ottra::game
