/*
 * Adds and takes back this level's pearls, ignoring both until the highest opened level reaches
 * the configured start level.
 */
#include "game/managers/GamePearlManager.h"

namespace ottra::game {

bool GamePearlManager::IsActive() const {
    return _gameProgressManager->MaxOpenedLevelId() >= _config->LevelGlobal().PearlsStartWith();
}

void GamePearlManager::PearlsInc(int value) {
    if (IsActive()) {
        _pearlAmount += value;
        _onUpdateState.Raise(value);
    }
}

void GamePearlManager::PearlsDec(int value) {
    if (IsActive()) {
        _pearlAmount -= value;
        // Listeners get the signed change, not the total.
        _onUpdateState.Raise(-value);
    }
}

}  // namespace ottra::game
