/*
 * Pays coins as the model reports play. OnStart must run first, because it builds `_coins` from
 * the current level's gold values and subscribes the handlers. Removed field cards, talon cards
 * and the final bonus get their amounts from `_coins` and meet in Pay, while an undo bypasses Pay
 * and takes back the amount `_coins` answers. For the talon reward, OnUpdateTalonState stores the
 * cards, OnGameComplete decides when they are due, and listeners then draw the payments one by one
 * through a callback.
 */
#include "game/managers/GameCoinManager.h"

#include "platform/Platform.h"

namespace ottra::game {
namespace {

model::LevelCoins::FactorRange Factors(conf::ConfGlobal::Range range) {
    return {range.min, range.max};
}

float DrawFactor(model::LevelCoins::FactorRange range) {
    return platform::Current().random.Range(range.min, range.max);
}

}  // namespace

void GameCoinManager::OnStart() {
    GameEvents& events = ModelEvents(_eventManager);
    events.OnTurnStart.Subscribe(this, [this] { _isInTurn = true; });
    events.OnCardRemovedFromField.Subscribe(this, &GameCoinManager::OnCardRemovedFromField);
    events.OnUndoCardRemovedFromField.Subscribe(this, &GameCoinManager::OnUndoCardRemovedFromField);
    events.OnCardMove.Subscribe(
        this, [this](const auto&, eCardPlace from, eCardPlace to, const auto&) { OnCardMove(from, to); });
    events.OnUpdateTalonState.Subscribe(this, &GameCoinManager::OnUpdateTalonState);
    events.OnCutStart.Subscribe(this, [this] { _isCutActive = true; });
    events.OnCutEnd.Subscribe(this, [this] { _isCutActive = false; });
    _stateManager->OnGameComplete().Subscribe(this, &GameCoinManager::OnGameComplete);

    const conf::ConfLevel& level = Level();
    _coins = model::LevelCoins({.tableStart = level.TableGoldStart(),
                                .talonStart = level.TalonGoldStart(),
                                .talonStep = level.TalonGoldStep()});
}

const conf::ConfLevel& GameCoinManager::Level() const {
    return _config->Levels().GetLevel(_gameProgressManager->CurrentLevel().LevelId());
}

void GameCoinManager::Pay(int amount) {
    _coinsManager->CoinsIncAndOpenTransaction(false, amount);
    // With no earn container the coins are still booked; just the meta count is skipped.
    if (const auto& earn = _metaCoinsGlobalContainer->Earn()) {
        earn->IncCoins(amount);
    }
}

void GameCoinManager::OnCardRemovedFromField(const model::ModelBase::CardViewPtr& card) {
    // Cards removed during a cut, like types that do not pay, return here and so leave the chain
    // sound's index alone too.
    if (_isCutActive || !model::LevelCoins::IsPaying(card->CardType())) {
        return;
    }
    // Listeners hear the amount and the place in the run before the coins are booked. After a draw
    // has set the index to 1, the first card raises 1 and the second 2.
    _onCardPickup.Raise(card->Id(), _coins.NextTake());
    _onSoundCombo.Raise(_soundCombo);
    ++_soundCombo;
    Pay(_coins.Take());
}

void GameCoinManager::OnUndoCardRemovedFromField(const model::ModelBase::CardViewPtr& card) {
    if (!model::LevelCoins::IsPaying(card->CardType())) {
        return;
    }
    // An empty answer means there is no payment to return, so the sound index must stay as well.
    if (const std::optional<int> paid = _coins.UndoTake()) {
        --_soundCombo;
        _coinsManager->CoinsTryDecAndOpenTransaction(*paid, profile::eConsDecCategory::NONE, nullptr, false);
    }
}

void GameCoinManager::OnCardMove(eCardPlace from, eCardPlace to) {
    if (from == eCardPlace::TALON && to == eCardPlace::TALON_USED) {
        _soundCombo = 1;
        _coins.OnDraw();
    } else if (from == eCardPlace::TALON_USED && to == eCardPlace::TALON) {
        --_soundCombo;
        _coins.OnUndoDraw();
    }
}

void GameCoinManager::OnUpdateTalonState(const std::vector<model::ModelBase::CardViewPtr>& cards) {
    _talonCards.clear();
    for (const auto& card : cards) {
        _talonCards.push_back(card->CardType());
    }
    // The talon update, not the turn's end event, clears this flag, so a win reported later pays
    // at once from the list just stored.
    _isInTurn = false;
    if (_isTalonRewardDue) {
        // Cleared before raising, so that a later talon update cannot start the reward again.
        _isTalonRewardDue = false;
        RaiseTalonReward();
    }
}

void GameCoinManager::OnGameComplete(eGameComplete value) {
    // A second completion, by a bomb or the end button, must not count the talon again.
    if (value != eGameComplete::NORMAL || !_stateManager->IsWin() || _isTalonRewarded) {
        return;
    }
    _isTalonRewarded = true;
    // A win inside a turn waits for that turn's talon, which comes last in the turn and may hold fresh cards.
    if (_isInTurn) {
        _isTalonRewardDue = true;
    } else {
        RaiseTalonReward();
    }
}

void GameCoinManager::RaiseTalonReward() {
    _coins.StartTalon(_talonCards);
    _onTalonReward.Raise([this] { return PayNextTalonCard(); });
}

int GameCoinManager::PayNextTalonCard() {
    const int amount = _coins.TakeTalonCard();
    // An amount of 0 opens no coin transaction, yet is still returned so that the caller can stop.
    if (amount > 0) {
        Pay(amount);
    }
    return amount;
}

void GameCoinManager::CalculateResult() {
    // Reset first, so that a level that is not won reports a bonus of 0 and pays nothing.
    _levelClearedCoins = 0;
    if (_stateManager->IsWin()) {
        const conf::IConf& conf = *_config;
        _levelClearedCoins = _coins.ClearedBonus(Level().GoldCost(), Factors(conf.Global().LevelClearedStandard()),
                                                 Factors(conf.Global().LevelClearedDecreased()), DrawFactor);
    }
    if (_levelClearedCoins > 0) {
        Pay(_levelClearedCoins);
    }
}

}  // namespace ottra::game
