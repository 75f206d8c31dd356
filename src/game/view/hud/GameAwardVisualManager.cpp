/*
 * Sits between the level's managers and the award effects: it subscribes to star, combo and coin
 * events at start and raises its own events with positions and values added. The talon reward also
 * starts a counting animation, whose speed depends on flags that OnFrame and OnTalonReward share.
 */
#include "game/view/hud/GameAwardVisualManager.h"

#include "engine/input/Input.h"
#include "engine/schema/Schema.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameStarManager.h"
#include "game/view/places/IField.h"
#include "game/view/places/ITalon.h"

namespace ottra::game {

void GameAwardVisualManager::Describe(Schema<GameAwardVisualManager>& /*schema*/) {}

void GameAwardVisualManager::OnStart() {
    // Subscriptions end with this object, so nothing is left to remove when it goes.
    _starManager->OnUpdateState().Subscribe(this, &GameAwardVisualManager::OnUpdateStars);
    _comboManager->OnCompleteCombo().Subscribe(this, &GameAwardVisualManager::OnCompleteCombo);
    _coinManager->OnCardPickup().Subscribe(this, &GameAwardVisualManager::OnCardPickup);
    _coinManager->OnTalonReward().Subscribe(this, &GameAwardVisualManager::OnTalonReward);
}

void GameAwardVisualManager::OnUpdateStars() {
    if (_onStarProgressChanged.HasSubscribers()) {
        _onStarProgressChanged.Raise(_starManager->StarsProgress());
    }
}

void GameAwardVisualManager::OnCompleteCombo(int clearComboValue) {
    if (clearComboValue >= 1) {
        _onCombo.Raise(clearComboValue);
    }
}

void GameAwardVisualManager::OnCardPickup(int cardId, int coins) {
    if (_onCoinSpawned.HasSubscribers()) {
        // A card for which the field has no position spawns its coins at the world origin, so the
        // coins are still announced.
        _onCoinSpawned.Raise(_field->TryGetCardPos(cardId).value_or(Vec2{}), coins);
    }
}

void GameAwardVisualManager::OnTalonReward(const IGameCoinManager::TalonReward& reward) {
    _animationStarted = true;
    const auto onRemoved = Guard([this, reward](Vec2 position) {
        // The reward is called once for each card removed, and its answer is the coins announced
        // for that card.
        const int coins = reward();
        _onCoinSpawned.Raise(position + TALON_AWARD_OFFSET, coins);
        _onStarSpawned.Raise(position + TALON_AWARD_OFFSET, TimeScale());
        _onTalonCardRemoved.Raise();
    });
    // The time scale goes in as a function, not a number, so a press in the middle of the counting
    // can still change it.
    _talon->AnimateCards(onRemoved, Guard([this] { _isEnd = true; }), Guard([this] { return TimeScale(); }));
}

void GameAwardVisualManager::OnFrame() {
    // Presses before the counting starts are ignored; after one counts, the hurry stays on.
    if (_animationStarted && Input::WasMousePressed()) {
        _increaseTime = true;
    }
}

}  // namespace ottra::game
