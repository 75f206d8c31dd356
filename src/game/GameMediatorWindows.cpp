/*
 * Opens the popups of a level and turns each answer into the next step. `AskConsent` and
 * `ShowBombBlowHint` are waiting steps that share `_isStepComplete`, so they must run one after
 * the other. The win or lose popup is kept in `_resultWindow` while its answer is worked out:
 * going to the map closes it, while a replay hides it under a restart popup. From there,
 * cancelling shows it again, and playing closes it before `PayAndReplay`.
 */
#include "base/Text.h"
#include "cutscene/CutSceneManager.h"
#include "game/GameMediator.h"
#include "ui/strings/StringManager.h"
#include "windows/level/FindQuestItemWindow.h"
#include "windows/level/LevelMenuWindow.h"
#include "windows/level/LoseLevelWindow.h"
#include "windows/level/WinLevelWindow.h"
#include "windows/start/StartLevelWindowSimple.h"
#include "windows/start/StartLevelWindowWithBoosts.h"
#include "windows/system/NoticeWindows.h"

// The popups that the mediator opens, and what it does with their answers.

namespace ottra::game {

bool GameMediator::IsQuestItemPopupPending() {
    return windows::FindQuestItemWindow::IsInProcess();
}

Routine GameMediator::AskConsent() {
    // True means that the question has been answered already: the callback below sets it, so a
    // later call ends here without a popup.
    if (_profile->IsShowGDPR()) {
        co_return;
    }
    // Cleared before the popup exists, because an earlier step leaves it true and the wait below
    // would then end at once.
    _isStepComplete = false;
    windows::GDPRWindow::Create(Guard([this] {
        {
            // The inner block destroys the transaction before the flag is set, so the waiting
            // routine cannot go on while it is open. If none is granted, the step still completes,
            // and the question comes again at the next call.
            profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(false);
            if (transaction) {
                transaction.SetIsShowGDPR(true);
                transaction.SetIsShowIntro(true);
            }
        }
        _isStepComplete = true;
    }));
    co_await Until{[this] { return _isStepComplete; }};
}

Routine GameMediator::ShowBombBlowHint() {
    _isStepComplete = false;
    windows::BombBlowHintWindow::Create(Guard([this] { _isStepComplete = true; }));
    co_await Until{[this] { return _isStepComplete; }};
}

void GameMediator::ShowWinWindow(int starsCount, int collected, int cleared, bool isDoubleCredits) {
    const profile::ILevelsProgressLevel& level = _gameProgressManager->CurrentLevel();
    // The last level of a chapter gets the one-button form however high its number is.
    const bool isTwoButtons = level.LevelId() >= FIRST_TWO_BUTTON_LEVEL && !level.IsLastChapterLevel();
    windows::WinLevelWindow::sPearls pearls;
    if (!_gameComboManager->IsDisabled()) {
        pearls.count = _gamePearlManager->PearlAmount();
    }
    // Without a purchase manager the player counts as having no subscription.
    pearls.isVip = _purchaseManager && _purchaseManager->IsAnySubscriptionActive();
    _resultWindow = windows::WinLevelWindow::Create(
        isTwoButtons, collected, cleared, starsCount, pearls, isDoubleCredits,
        Guard([this, starsCount](windows::WinLevelWindow::eResult result, bool hasShare) {
            OnWinAnswer(starsCount, result == windows::WinLevelWindow::eResult::REPLAY, hasShare);
        }));
}

void GameMediator::ShowLoseWindow(int collected, bool isDoubleCredits) {
    // Empty tells the popup that combos are disabled, which differs from 0: a lost level with
    // combos passes 0, whatever was collected.
    std::optional<int> pearls;
    if (!_gameComboManager->IsDisabled()) {
        pearls = 0;
    }
    _resultWindow = windows::LoseLevelWindow::Create(
        collected, 0, pearls, isDoubleCredits, Guard([this](windows::LoseLevelWindow::eResult result) {
            OnLoseAnswer(result == windows::LoseLevelWindow::eResult::REPLAY);
        }));
}

void GameMediator::OnWinAnswer(int starsCount, bool isReplay, bool hasShare) {
    if (isReplay) {
        OfferReplay();
        return;
    }
    // The result popup stays open until this runs, either from the share manager once sharing
    // hands control back, or at once when there is nothing to share.
    auto finish = Guard([this] {
        if (_resultWindow) {
            _resultWindow->Close();
        }
        LeaveToMap();
    });
    if (hasShare && _shareManager) {
        _shareManager->ShareWin(LevelId(), starsCount, std::move(finish));
    } else {
        finish();
    }
}

void GameMediator::OnLoseAnswer(bool isReplay) {
    if (!isReplay) {
        if (_resultWindow) {
            _resultWindow->Close();
        }
        LeaveToMap();
        return;
    }
    // The check for `GenerateKarma` sits inside the callback, so it sees the coins as they are
    // when the callback runs, not when the player answered. Karma is generated only for a replay
    // that can go ahead, and before the restart popup opens.
    auto replay = Guard([this] {
        if (IsCanReplay()) {
            _difficultyManager->GenerateKarma(LevelId());
        }
        OfferReplay();
    });
    if (_offerPopupManager) {
        _offerPopupManager->LvlClickReplay(std::move(replay));
    } else {
        replay();
    }
}

void GameMediator::OpenCoinShop() {
    if (_shopManager) {
        _shopManager->BuyMoney(nullptr);
    }
}

void GameMediator::OfferReplay() {
    // When a replay is not possible, the result popup is neither hidden nor closed here, so only
    // the shop is opened.
    if (!IsCanReplay()) {
        OpenCoinShop();
        return;
    }
    if (_resultWindow) {
        // Hidden and not closed, because `OnRestartCancel` needs the same popup to return to.
        _resultWindow->Hide();
    }
    ShowRestartWindow();
}

void GameMediator::ShowRestartWindow() {
    const int levelId = LevelId();
    const int cost = LevelConf().GoldCost();
    const int freeRounds = _virtualGoodsManager->FreeRounds().Value();
    const int maxOpened = _gameProgressManager->MaxOpenedLevelId();
    if (maxOpened >= 1 && maxOpened <= LAST_SIMPLE_RESTART_LEVEL) {
        const conf::IConfChapter* chapter = _gameProgressManager->CurrentChapterConf();
        // The highest opened level counts as still to be played, hence the + 1: with a chapter
        // that ends at 20 and level 18 opened, 20 - 18 + 1 gives 3. Without a chapter the result
        // is 1.
        const int levelsLeft = (chapter ? chapter->LevelEnd() : maxOpened) - maxOpened + 1;
        const std::string text = ReplaceAll(GetString("WND_SLW_TEXT_1-20"), "[lvl_left]", std::to_string(levelsLeft));
        windows::StartLevelWindowSimple::Create(levelId, text, cost, freeRounds,
                                                Guard([this](windows::StartLevelWindowSimple::eResult result) {
                                                    if (result == windows::StartLevelWindowSimple::eResult::PLAY) {
                                                        // This popup offers no boosts, so false skips the
                                                        // transaction in `OnRestartPlay`.
                                                        OnRestartPlay({}, false);
                                                    } else {
                                                        OnRestartCancel();
                                                    }
                                                }));
        return;
    }
    windows::StartLevelWindowWithBoosts::Create(
        levelId, cost, freeRounds,
        Guard([this](windows::StartLevelWindowWithBoosts::eResult result, std::vector<model::eBoost> boosts) {
            if (result == windows::StartLevelWindowWithBoosts::eResult::PLAY) {
                OnRestartPlay(std::move(boosts), true);
            } else {
                OnRestartCancel();
            }
        }));
}

void GameMediator::OnRestartPlay(std::vector<model::eBoost> chosenBoosts, bool hasBoosts) {
    // The coins may have gone on boosts in the restart popup: then nothing is taken and the result popup returns.
    if (!IsCanReplay()) {
        OnRestartCancel();
        OpenCoinShop();
        return;
    }
    if (hasBoosts) {
        // Taking the boosts from the stock and registering them for the level share one
        // transaction. If it is not granted, neither happens and the replay still goes on.
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (transaction) {
            auto goods = _virtualGoodsManager->GetWritable(transaction);
            for (const model::eBoost boost : chosenBoosts) {
                if (auto* stock = goods.GetBoost(boost)) {
                    stock->Increase(-1);
                }
            }
            // Must follow the loop, since the move gives the list away.
            _gameProgressManager->GetWritable(transaction).UseBoosts(std::move(chosenBoosts));
        }
    }
    // A replay does not show the chapter's opening again.
    CutSceneManager::LockCutScene();
    if (_resultWindow) {
        _resultWindow->Close();
    }
    // The cutscene lock is static and would outlast this attempt, so it is released when no replay
    // starts. On success it is left on.
    if (!PayAndReplay()) {
        CutSceneManager::UnlockCutScene();
    }
}

void GameMediator::OnRestartCancel() {
    if (_resultWindow) {
        _resultWindow->Show();
    }
}

}  // namespace ottra::game
