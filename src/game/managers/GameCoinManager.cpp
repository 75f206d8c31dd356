#include "game/managers/GameCoinManager.h"

#include <cmath>

#include "platform/Platform.h"

namespace ottra::game {
namespace {

bool IsPaying(const model::ModelBase::CardViewPtr& card) {
    return card->CardType() != eCard::WILD && card->CardType() != eCard::WIND_MILL;
}

/// The entry price times a factor drawn from the range, rounded up.
int Bonus(conf::ConfGlobal::Range range, int goldCost) {
    const float factor = platform::Current().random.Range(range.min, range.max);
    return static_cast<int>(std::ceil(factor * static_cast<float>(goldCost)));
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
    _tableStartGold = level.TableGoldStart();
    _talonStartGold = level.TalonGoldStart();
    _talonStepGold = level.TalonGoldStep();
    _currentTableCombo = _tableStartGold;
}

const conf::ConfLevel& GameCoinManager::Level() const {
    return _config->Levels().GetLevel(_gameProgressManager->CurrentLevel().LevelId());
}

void GameCoinManager::Pay(int amount) {
    _coinsManager->CoinsIncAndOpenTransaction(false, amount);
    if (const auto& earn = _metaCoinsGlobalContainer->Earn()) {
        earn->IncCoins(amount);
    }
}

void GameCoinManager::OnCardRemovedFromField(const model::ModelBase::CardViewPtr& card) {
    if (_isCutActive || !IsPaying(card)) {
        return;
    }
    _onCardPickup.Raise(card->Id(), _currentTableCombo);
    _onSoundCombo.Raise(_soundCombo);
    ++_soundCombo;
    Pay(_currentTableCombo);
    _collectedCoins += _currentTableCombo;
    _comboStates.push_back(_currentTableCombo);
    ++_currentTableCombo;
}

void GameCoinManager::OnUndoCardRemovedFromField(const model::ModelBase::CardViewPtr& card) {
    if (!IsPaying(card) || _comboStates.empty()) {
        return;
    }
    --_soundCombo;
    const int paid = _comboStates.back();
    _comboStates.pop_back();
    _coinsManager->CoinsTryDecAndOpenTransaction(paid, profile::eConsDecCategory::NONE, nullptr, false);
    _currentTableCombo = paid;
    _collectedCoins -= paid;
}

void GameCoinManager::OnCardMove(eCardPlace from, eCardPlace to) {
    if (from == eCardPlace::TALON && to == eCardPlace::TALON_USED) {
        _soundCombo = 1;
        if (!_comboStates.empty()) {
            _comboStates.push_back(_currentTableCombo);
        }
        _currentTableCombo = _tableStartGold;
    } else if (from == eCardPlace::TALON_USED && to == eCardPlace::TALON) {
        // The draw saved the run's next price here, not coins that were paid: only the price comes back.
        --_soundCombo;
        if (!_comboStates.empty()) {
            _currentTableCombo = _comboStates.back();
            _comboStates.pop_back();
        }
    }
}

void GameCoinManager::OnUpdateTalonState(const std::vector<model::ModelBase::CardViewPtr>& cards) {
    _talonCards.clear();
    for (const auto& card : cards) {
        _talonCards.push_back(card->CardType());
    }
    _isInTurn = false;
    if (_isTalonRewardDue) {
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
    _currentTalonCombo = _talonStartGold;
    // A win inside a turn waits for that turn's talon, which comes last in the turn and may hold fresh cards.
    if (_isInTurn) {
        _isTalonRewardDue = true;
    } else {
        RaiseTalonReward();
    }
}

void GameCoinManager::RaiseTalonReward() {
    _onTalonReward.Raise([this] { return PayNextTalonCard(); });
}

int GameCoinManager::PayNextTalonCard() {
    if (_talonCards.empty()) {
        return 0;
    }
    const eCard kind = _talonCards.back();
    _talonCards.pop_back();
    const int amount = _currentTalonCombo * (kind == eCard::WILD ? 2 : 1);
    Pay(amount);
    _currentTalonCombo += _talonStepGold;
    _collectedCoins += amount;
    return amount;
}

void GameCoinManager::CalculateResult() {
    _levelClearedCoins = 0;
    if (_stateManager->IsWin()) {
        const conf::IConf& conf = *_config;
        const int goldCost = Level().GoldCost();
        const int bonus = Bonus(conf.Global().LevelClearedStandard(), goldCost) - _collectedCoins;
        _levelClearedCoins =
            bonus < DECREASED_BONUS_BELOW ? Bonus(conf.Global().LevelClearedDecreased(), goldCost) : bonus;
    }
    if (_levelClearedCoins > 0) {
        Pay(_levelClearedCoins);
    }
}

}  // namespace ottra::game
