/*
 * Turns game events into analytics reports and keeps the running totals that go out with the
 * level's end. OnStart subscribes to the mediator, the managers and the model's events; the
 * handlers update counters, card counts and the timer, and most also send a report of their own.
 * Finishing and leaving both go through SendEnd, which combines all of this into one report.
 */
#include "game/GameAnalyticsManager.h"

#include "analytics/IAnalyticsGameCatcher.h"
#include "analytics/IAnalyticsPurchaseCatcher.h"
#include "base/EnumNames.h"
#include "engine/Time.h"

namespace ottra::game {
namespace {

// Looked up anew for each report and may come back empty, which is why callers test the result
// before sending.
Ref<analytics::IAnalyticsGameCatcher> GameCatcher() {
    return DI::Get<analytics::IAnalyticsGameCatcher>();
}
Ref<analytics::IAnalyticsPurchaseCatcher> PurchaseCatcher() {
    return DI::Get<analytics::IAnalyticsPurchaseCatcher>();
}

/// The price of what was just used, read after the use: 0 while free units remain.
template <class Manager>
int CostAfterUse(const Manager& manager) {
    return manager.FreeCount() > 0 ? 0 : manager.Cost();
}

}  // namespace

void GameAnalyticsManager::OnStart() {
    const IGameMediator& mediator = *_gameMediator;
    mediator.OnLevelStart().Subscribe(this, [this] { _isTimerActive = true; });
    mediator.OnLevelFinished().Subscribe(this, &GameAnalyticsManager::OnLevelFinished);
    mediator.OnBoostAppear().Subscribe(this, [this](model::eBoost boost) {
        _counters.UsedBoosts.insert(boost);
        if (const auto catcher = GameCatcher()) {
            catcher->SendUseBooster(LevelId(), std::string(ToString(boost)));
        }
    });
    _undoManager->OnUse().Subscribe(this, [this] {
        ++_counters.UndoUseCounter;
        if (const auto catcher = PurchaseCatcher()) {
            catcher->SendTurnBack(LevelId(), CostAfterUse(*_undoManager));
        }
    });
    _gameLeftCardsManager->OnUse().Subscribe(this, [this] {
        // Counts uses, not cards; the number of cards goes into the report as Count().
        ++_counters.BuyCardsUseCounter;
        if (const auto catcher = PurchaseCatcher()) {
            catcher->SendBuyCards(LevelId(), "Common_card", CostAfterUse(*_gameLeftCardsManager),
                                  _gameLeftCardsManager->Count());
        }
    });
    _gameWildManager->OnUse().Subscribe(this, [this] {
        ++_counters.WildUseCounter;
        if (const auto catcher = PurchaseCatcher()) {
            catcher->SendBuyCards(LevelId(), "Wild_card", CostAfterUse(*_gameWildManager), 1);
        }
    });
    _comboManager->OnCompleteCombo().Subscribe(this, [this](int clearComboValue) {
        if (const auto catcher = GameCatcher()) {
            catcher->SendEndCombo(LevelId(), clearComboValue);
        }
    });
    GameEvents& events = ModelEvents(_eventManager);
    events.OnGameState.Subscribe(this, [this](int, int fieldCardCount, bool, bool) {
        // Only the first state sets the starting count; later ones update just the current count.
        // The optional tells "not reported yet" from a count of 0.
        if (!_startCardsOnField) {
            _startCardsOnField = fieldCardCount;
        }
        _cardsOnField = fieldCardCount;
    });
    // The restart event's three numbers go straight to OnStartLevel, so a replay is reported with
    // no separate call.
    mediator.OnLevelRestarted().Subscribe(this, &GameAnalyticsManager::OnStartLevel);
    events.OnCardMove.Subscribe(this, [this](const auto&, eCardPlace from, eCardPlace to, const auto&) {
        if (from == eCardPlace::GOLD_CARDS_CONTAINER && to == eCardPlace::TALON_USED) {
            ++_counters.GoldenCardsUseCounter;
        } else if (from == eCardPlace::TALON_USED && to == eCardPlace::GOLD_CARDS_CONTAINER) {
            // A golden card that goes back to its container, the reverse of the move above, is
            // taken off again, so the counter holds the net number used.
            --_counters.GoldenCardsUseCounter;
        }
    });
}

void GameAnalyticsManager::OnFrame() {
    if (_isTimerActive) {
        _time += Time::UnscaledDelta();
    }
}

int GameAnalyticsManager::Karma() const {
    return _difficultyManager->GetKarmaForLevel(LevelId());
}

float GameAnalyticsManager::CompletionShare() const {
    // Before the first state there is nothing to compare, and a start of 0 would divide by zero;
    // both read as a share of 0.
    if (!_startCardsOnField || !_cardsOnField || *_startCardsOnField <= 0) {
        return 0;
    }
    const auto start = static_cast<float>(*_startCardsOnField);
    // With 28 cards at the start and 7 left, (28 - 7) / 28 gives 0.75.
    return (start - static_cast<float>(*_cardsOnField)) / start;
}

void GameAnalyticsManager::OnStartLevel(int cost, int lvlStartCounter, int karma) {
    if (const auto catcher = GameCatcher()) {
        catcher->SendActionStart(LevelId(), cost, lvlStartCounter, karma);
    }
}

void GameAnalyticsManager::OnLevelFinished(int score, int starsCount, bool isWin) {
    SendEnd(isWin ? analytics::eLevelResult::WIN : analytics::eLevelResult::LOSE, score, starsCount);
}

void GameAnalyticsManager::LevaGame() {
    // Leaving reports no score and no stars, yet SendEnd still adds the time played, the share
    // cleared and the counters.
    SendEnd(analytics::eLevelResult::LEAVE, 0, 0);
}

void GameAnalyticsManager::SendEnd(analytics::eLevelResult result, int score, int starsCount) {
    // Stops the clock before looking for a catcher, so it halts even when nothing is sent.
    _isTimerActive = false;
    if (const auto catcher = GameCatcher()) {
        // The cast drops the fraction: 59.9 seconds are reported as 59.
        catcher->SendActionEnd(LevelId(), result, score, starsCount, static_cast<int>(_time), CompletionShare(),
                               _profile->GameProgress().LevelStartCounter(), Karma(), _counters);
    }
}

}  // namespace ottra::game
