/*
 * Takes a finished level from its last move to the result popup. Completion runs once per end: it
 * waits for a pending quest popup, saves the karma, plays the closing animations, and only then
 * works out the coins and writes the win or the loss. The profile is written before the popup
 * opens, so the result does not depend on the player's answer. Events for listeners are raised
 * between these steps, with OnLevelFinished after the write.
 */
#include "game/EndLevelStars.h"
#include "game/GameMediator.h"
#include "game/IModelLocker.h"
#include "game/view/controller/ICardController.h"
#include "ui/InputLock.h"

// How the mediator ends a level: the last animations, the result in the profile, the result popup.

namespace ottra::game {

void GameMediator::OnGameComplete(eGameComplete value) {
    // A second bomb in the same turn, or a second press of the end button, must not write the result again.
    if (_isCompleting) {
        return;
    }
    _isCompleting = true;
    StartRoutine(Completion(value));
}

Routine GameMediator::Completion(eGameComplete value) {
    co_await Until{[] { return !IsQuestItemPopupPending(); }};
    WriteKarma();
    // Read once and kept across the waits below, so that animations, profile and popup agree on
    // the outcome. It is separate from value, since a NORMAL end can be a loss too.
    const bool isWin = _gameStateManager->IsWin();

    if (value == eGameComplete::BLOW) {
        // Held for the pause alone and released before the hint comes up.
        InputLock::LockAll(BLOW_LOCKER);
        co_await Seconds{BLOW_PAUSE};
        InputLock::UnLockAll(BLOW_LOCKER);
        co_await ShowBombBlowHint();
    }

    InputLock::LockAll(LOCKER);
    if (isWin) {
        // A missing award manager counts as finished; otherwise the win would wait here forever.
        co_await Until{[this] { return !_gameAwardVisualManager || _gameAwardVisualManager->IsEnd(); }};
    } else if (_cardController) {
        co_await _cardController->PlayLevelLose();
    }
    InputLock::UnLockAll(LOCKER);

    _onUIDisappear.Raise();
    co_await HideUI();

    int starsCount = 0;
    if (isWin) {
        _onLevelComplete.Raise();
        starsCount = _gameStarManager->Stars();
        co_await ShowStars(starsCount);
    }
    co_await Until{[this] { return !IsBuzy(); }};

    // Read before WriteWin or WriteLoss spends a credit. Reading it later would show 0 to a player
    // who has just used the last one, and the reported coins and the popup would miss the
    // doubling.
    const int doubleCredits = _virtualGoodsManager->DoubleCredits().Value();
    _gameCoinManager->CalculateResult();
    const int collected = _gameCoinManager->CollectedCoins();
    if (_offerPopupManager) {
        _offerPopupManager->CompleteLevel(isWin);
    }
    // With one credit, 100 collected and 50 for clearing are reported as 300 on a win, and 100
    // collected as 200 on a loss. Without a credit these are 150 and 100.
    const int factor = doubleCredits > 0 ? 2 : 1;
    if (isWin) {
        const int cleared = _gameCoinManager->LevelClearedCoins();
        WriteWin(doubleCredits, starsCount, collected, cleared);
        _onLevelFinished.Raise((collected + cleared) * factor, starsCount, true);
        ShowWinWindow(starsCount, collected, cleared, doubleCredits > 0);
    } else {
        WriteLoss(doubleCredits, collected);
        _onLevelLose.Raise();
        _onLevelFinished.Raise(collected * factor, 0, false);
        ShowLoseWindow(collected, doubleCredits > 0);
    }
}

Routine GameMediator::ShowStars(int starsCount) {
    // No animation has an end for no star, so a win without one goes on at once.
    if (starsCount < 1) {
        co_return;
    }
    InputLock::LockAll(LOCKER);
    _isStepComplete = false;
    EndLevelStars::Create(starsCount, [this] { _isStepComplete = true; });
    co_await Until{[this] { return _isStepComplete; }};
    co_await Seconds{AFTER_STARS_PAUSE};
    InputLock::UnLockAll(LOCKER);
}

void GameMediator::WriteKarma() {
    profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(false);
    if (!transaction) {
        return;
    }
    profile::IDifficultyManagerWritable& difficulty = _difficultyManager->GetWritable(transaction);
    // Saved for wins and losses alike. MakeLevelStart reads the total back as the offset at which
    // the next mother chain is cloned.
    difficulty.IncMotherChainDisplacement(_viewModelWrapper->QueueOfChainsDisplacement());
    // Only a win resets the attempts, so repeated losses keep adding to the count that DealLevel
    // raises.
    if (_gameStateManager->IsWin()) {
        difficulty.ResetLevelAttempt(LevelId());
    }
}

void GameMediator::UseDoubleCredit(const profile::IProfileWritable& transaction, int coins) {
    auto goods = _virtualGoodsManager->GetWritable(transaction);
    goods.DoubleCredits().Increase(-1);
    const int used = goods.DoubleCreditsUsed().Value();
    // Tests the balance after the decrease above, so the order matters. From 3 credits with 1
    // used, 2 remain and the count becomes 2; from the last credit, 0 remain and the count starts
    // again at 0.
    goods.DoubleCreditsUsed().SetValue(goods.DoubleCredits().Value() > 0 ? used + 1 : 0);
    _coinsManager->CoinsInc(coins, transaction);
    if (const auto& earn = _metaCoinsGlobalContainer->Earn()) {
        earn->IncCoins(coins);
    }
}

void GameMediator::WriteWin(int doubleCredits, int starsCount, int collected, int cleared) {
    profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
    if (!transaction) {
        return;
    }
    _gameProgressManager->GetWritable(transaction).CompleteCurrentLevel(starsCount);
    if (doubleCredits > 0) {
        UseDoubleCredit(transaction, collected + cleared);
    }
    // A missing purchase manager counts as no subscription. With one active, 4 pearls are credited
    // as 8.
    const bool isSubscribed = _purchaseManager && _purchaseManager->IsAnySubscriptionActive();
    _virtualGoodsManager->GetWritable(transaction)
        .Pearls()
        .Increase(_gamePearlManager->PearlAmount() * (isSubscribed ? 2 : 1));
}

void GameMediator::WriteLoss(int doubleCredits, int collected) {
    profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
    // A loss without coins keeps the credit: 0 collected changes nothing, while 30 spends one
    // credit and pays 30 more.
    if (transaction && doubleCredits >= 1 && collected >= 1) {
        UseDoubleCredit(transaction, collected);
    }
}

}  // namespace ottra::game
