/*
 * Drives the map as one coroutine begun in `OnStart`: decor and camera first, then reward and
 * subscription popups, then either the completion of a won level or a plain offer, and at the end
 * the next chapter. A step that needs an answer raises a pending flag, hands a popup or manager a
 * guarded callback that clears it, and suspends until it is clear. The popup steps share
 * `_isStepPending`, which can stand for one wait at a time. A won level keeps one save transaction
 * open from its completion through its wheels, so progress and wheel rewards go into the same
 * save.
 */
#include "map/MapMediator.h"

#include <algorithm>
#include <utility>

#include "engine/schema/Schema.h"
#include "map/CoinsPanel.h"
#include "social/ISpinWheelManager.h"
#include "ui/InputLock.h"
#include "ui/widgets/Hint.h"
#include "windows/system/NoticeWindows.h"
#include "windows/wheel/WheelWindows.h"

// The map's arrival sequence: what happens each time the player comes to the map.

namespace ottra::map {

// The strings are names of their own, apart from the C++ ones: the scene wires its buttons by
// them, so renaming a member must leave its string alone.
void MapMediator::Describe(Schema<MapMediator>& schema) {
    schema.Field("disableLevelHint", &MapMediator::_disableLevelHint);
    schema.Field("harvestBtn", &MapMediator::_harvestBtn);
    schema.Handler("TryToStartLevel", &MapMediator::TryToStartLevel);
    schema.Handler("OnMenuBtnClick", &MapMediator::OnMenuBtnClick);
    schema.Handler("OnMuseumHarvestBtnClick", &MapMediator::OnMuseumHarvestBtnClick);
    schema.Handler("OnFacebookBtnClick", &MapMediator::OnFacebookBtnClick);
    schema.Handler("OnFreeCoinsBtnClick", &MapMediator::OnFreeCoinsBtnClick);
    schema.Handler("OnStorylineBtnClick", &MapMediator::OnStorylineBtnClick);
    schema.Handler("OnCheatClick", &MapMediator::OnCheatClick);
    schema.Handler("OnCheat2Click", &MapMediator::OnCheat2Click);
    schema.Handler("OnCheatsSkipAllChapterLevels", &MapMediator::OnCheatsSkipAllChapterLevels);
}

// Pushes are not counted: a second push of the same modifier changes nothing, and one pop removes
// it. The list holds plain pointers that the queries below call through, so a modifier must be
// popped before it is destroyed.
void MapMediator::PushMapMediatorBehaviourModifier(IMapMediatorBehaviourModifier* modifier) {
    if (std::find(_modifiers.begin(), _modifiers.end(), modifier) == _modifiers.end()) {
        _modifiers.push_back(modifier);
    }
}

void MapMediator::PopMapMediatorBehaviourModifier(IMapMediatorBehaviourModifier* modifier) {
    std::erase(_modifiers, modifier);
}

// One modifier saying yes is enough; with none pushed the answer is no.
bool MapMediator::IsForcedOpenWindowWithoutBoosts(int level) const {
    return std::any_of(_modifiers.begin(), _modifiers.end(), [level](IMapMediatorBehaviourModifier* modifier) {
        return modifier->ForcedOpenWindowWithoutBoosts(level);
    });
}

// Asked by `AutoOpen` alone, so it holds back the popup after a won level but not one the player
// taps for.
bool MapMediator::IsDisableAutoOpenWindow(int level) const {
    return std::any_of(_modifiers.begin(), _modifiers.end(), [level](IMapMediatorBehaviourModifier* modifier) {
        return modifier->IsDisableAutoOpenWindow(level);
    });
}

void MapMediator::OnStart() {
    StartRoutine(Arrival());
}

void MapMediator::OnDestroy() {
    // The input locks outlive the scene: none of the map's may stay behind it.
    InputLock::UnLockAll(LOCK_TMP);
    // A start into a level still holds this lock when the scene goes: `LoadSceneGame` takes it and
    // leaves its release to this line.
    InputLock::UnLockAll(LOCK);
    // Cut off during its wheels, a completion is not saved halfway.
    _completion.Abandon();
}

Routine MapMediator::Arrival() {
    UpdateMapDecor();
    InputLock::LockAll(LOCK_TMP);
    co_await NextFrame{};

    _wheelOnMapManager->UpdateWheels();
    UpdateHarvestButton();
    UpdateCameraPositionOnStart();
    co_await Seconds{1};

    // Subscribed only now, so a tap on a level button during the opening second reaches no handler
    // here.
    _levelsMediator->OnLevelClick().Subscribe(this, &MapMediator::OnLevelClick);
    _levelsMediator->OnDisabledLevelClick().Subscribe(this, &MapMediator::OnDisabledLevelClick);
    InputLock::UnLockAll(LOCK_TMP);
    co_await NewVersionReward();
    co_await SubscriptionOffer();
    _offerPopupManager->EnterToMap();

    _isOfferPending = false;
    if (_gameProgressManager->CurrentLevel().State() == profile::eState::COMPLETED) {
        // Read before the completion, which can open a further level: the offer manager is told
        // the maximum from before the win.
        const int maxBefore = _gameProgressManager->MaxOpenedLevelId();
        co_await CompleteCurrentLevel();
        // Raised before the call, not after it: a manager that answers at once would otherwise
        // have its answer overwritten, and the wait would never end.
        _isOfferPending = true;
        _offerPopupManager->TryShowOnMapAfterCompleteLevel(maxBefore, Guard([this] { _isOfferPending = false; }));
        // The start popup of `AutoOpen` must not open over an offer, so this branch waits here as
        // well as at the common wait below.
        co_await Until{[this] { return !_isOfferPending; }};
        co_await AutoOpen();
        UpdateHarvestButton();
    } else {
        _isOfferPending = true;
        _offerPopupManager->TryShowOnMap(Guard([this] { _isOfferPending = false; }));
        UpdateHarvestButton();
    }
    co_await Until{[this] { return !_isOfferPending; }};

    // Once the last chapter has closed there is nothing to close any more.
    if (_gameProgressManager->CurrentChapterConf() != nullptr && _buildingManager) {
        _buildingManager->TryToOpenNextChapter();
    }
    // Set before the event, so a listener that asks `IsStartCompleted` from its handler already
    // gets true.
    _isStartCompleted = true;
    _onMapStartCompleted.Raise();
}

// The two tests are opposites. With chapter 3 current, chapters 1 to 3 pass true to the grayscale
// and false to the clouds, and chapter 4 onwards the reverse. Each manager gives its own highest
// chapter, hence two loops.
void MapMediator::UpdateMapDecor() {
    const int current = _gameProgressManager->CurrentChapterId();
    for (int chapter = 1; chapter <= _grayscaleManager->GetMaxChapter(); ++chapter) {
        _grayscaleManager->FadeTo(chapter, current >= chapter);
    }
    for (int chapter = 1; chapter <= _cloudsManager->GetMaxChapter(); ++chapter) {
        _cloudsManager->FadeTo(chapter, current < chapter);
    }
}

void MapMediator::UpdateCameraPositionOnStart() {
    // Past the last chapter the current level may lie beyond the map's buttons: the camera then keeps its place.
    if (_levelsMediator->LevelExist(CurrentLevelId())) {
        _cameraScroll->CameraMove(_levelsMediator->GetLevelPointPoisition(CurrentLevelId()), 0, false,
                                  INTERPOLATE_TYPE_SIN_DECEL);
    }
}

void MapMediator::UpdateHarvestButton() {
    if (_harvestBtn) {
        _harvestBtn->SetActive(_harvestingManager->Enable());
    }
}

// Ends at once when no reward is due. Otherwise the arrival stands still until the popup's claim
// is settled: until the coins have landed if they fly, or right after the claim if there is no
// panel or nothing was booked.
Routine MapMediator::NewVersionReward() {
    if (!_gameLogManager->IsNeedToTakeReward()) {
        co_return;
    }
    const conf::IConfGameLogObj* entry = _gameLogManager->NewVersionReward();
    _isStepPending = true;
    // Copied out as a number, so the callback, which runs much later, does not depend on `entry`.
    const int reward = entry->CoinsReward();
    windows::ThanksForUpdateWindow::Create(*entry, Guard([this, reward, isClaimed = false](Vec2 goldPosition) mutable {
        // A second tap on the popup before it has closed claims nothing more.
        if (std::exchange(isClaimed, true)) {
            return;
        }
        const Ref<CoinsPanel> panel = CoinsPanel::Inst();
        // Taken before the booking, because the animation counts up from the old amount; the panel
        // is locked before it too, so that the new total does not show early.
        const int before = _coinsManager->Coins().Value();
        if (panel) {
            panel->LockUpdate(THANKS_FOR_UPDATE);
        }
        bool isTaken = false;
        {
            // The inner block closes the transaction before any coin starts to fly.
            profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
            if (transaction) {
                isTaken = _gameLogManager->GetWritable(transaction).TryToTakeNewVersionReward();
            }
        }
        // Coins fly only when they were booked: a save that could not be opened shows nothing.
        if (panel && !isTaken) {
            panel->UnlockUpdate(THANKS_FOR_UPDATE);
        }
        if (panel && isTaken) {
            panel->AnimateAddingCoinsAndUnlockUpdate(THANKS_FOR_UPDATE, before, reward, goldPosition,
                                                     Guard([this] { _isStepPending = false; }));
        } else {
            _isStepPending = false;
        }
    }));
    co_await Until{[this] { return !_isStepPending; }};
}

Routine MapMediator::SubscriptionOffer() {
    if (!_subscriptionManager->IsCanShowSubscriptionPurchase()) {
        co_return;
    }
    _isStepPending = true;
    _subscriptionManager->BuySubscription(Guard([this] { _isStepPending = false; }));
    co_await Until{[this] { return !_isStepPending; }};
}

// Order matters: the won level is marked completed while it is still the current one, then the
// current level moves on, and the offer check comes last so that it reads the maximum after both.
Routine MapMediator::CompleteCurrentLevel() {
    const int cur = CurrentLevelId();
    const int max = _gameProgressManager->MaxOpenedLevelId();
    // Winning level 5 with 8 as the maximum moves to 6, which is open already. Winning 8 itself
    // moves to 9 if 8 does not end its chapter and the map has more than 8 levels. At a chapter's
    // end the player stays on 8; the next chapter is tried at the end of the arrival.
    const bool isNextOpen = cur < max || (!_gameProgressManager->CurrentLevel().IsLastChapterLevel() &&
                                          cur < _levelsMediator->LevelCount());
    int next = isNextOpen ? cur + 1 : cur;
    _completion = _profileManager->CreateSaveTransaction(true);
    if (_completion) {
        const auto progress = _gameProgressManager->GetWritable(_completion);
        progress.MoveCurrentLevelToCompleted();
        // Past the last chapter's end no level opens: the replayed level only keeps its stars.
        if (next != cur && !_levelsMediator->LevelExist(next)) {
            next = cur;
        }
        progress.ChangeCurrentLevel(next);
        _offerManager->TryActivateOffer(_completion, _gameProgressManager->MaxOpenedLevelId());
    }
    // The transaction is still open here, since the wheels pay into it; it is closed before the
    // map redraws.
    co_await WheelLogic(next);
    _completion.Dispose();
    co_await Refresh(cur != next);
}

Routine MapMediator::WheelLogic(int next) {
    // The wheels' manager is not bound by every start-up: then no level carries a wheel.
    if (!_wheelManager || !_wheelManager->IsWheelExistAndNotTaken(next)) {
        co_return;
    }
    // Input is held for the second the avatar takes to reach the wheel, then freed so that the
    // wheel's window can be used.
    InputLock::LockAll(LOCK);
    _mapPlayer->GoToWheel(1.0f, next);
    _wheelOnMapManager->ActivateWheel(next);
    co_await Seconds{1};
    InputLock::UnLockAll(LOCK);
    _isStepPending = true;
    windows::WheelWindow::Create(
        next, true, Guard([this, next](std::vector<windows::WheelReward> rewards) {
            // The first wheel's rewards are booked before the paid spin is offered, so they do not
            // depend on how that offer ends.
            TakeWheelRewards(rewards);
            const auto finish = [this, next](std::vector<windows::WheelReward> paid) {
                TakeWheelRewards(paid);
                _isStepPending = false;
                _wheelOnMapManager->CompleteWheel(next);
            };
            // Without a seller of spins there is no paid wheel to offer.
            if (const Ref<managers::ISpinWheelManager> spins = DI::Get<managers::ISpinWheelManager>()) {
                spins->BuySpin(next, Guard(finish));
            } else {
                // An empty list books nothing, but the rest of `finish` still has to run: it ends
                // the wait below and completes the wheel on the map.
                finish({});
            }
        }));
    co_await Until{[this] { return !_isStepPending; }};
}

// Writes into the completion that `CompleteCurrentLevel` opened, so the rewards are saved or
// abandoned together with the won level.
void MapMediator::TakeWheelRewards(const std::vector<windows::WheelReward>& rewards) {
    if (!_completion) {
        return;
    }
    for (const windows::WheelReward& reward : rewards) {
        reward.TakeReward(_completion);
    }
}

Routine MapMediator::Refresh(bool isMoveAvatar) {
    if (isMoveAvatar) {
        InputLock::LockAll(LOCK);
        _mapPlayer->UpdateLevel(1.0f);
        // Shorter than the walk of one second: the buttons begin to change while the avatar covers
        // its last 0.3 seconds.
        co_await Seconds{0.7f};
    }
    _levelsMediator->UpdateLevelsState(1.0f);
    co_await Seconds{1};
    InputLock::UnLockAll(LOCK);
}

// Offers the next level only at the front of the player's progress. After replaying level 5 with 8
// as the maximum, the current level is 6 and no popup opens. `StartLevel` returns once its popup
// is created, so the arrival does not wait for the player's choice.
Routine MapMediator::AutoOpen() {
    const int lvl = CurrentLevelId();
    // Without a current chapter (the last one has closed) there is no next level to offer.
    if (_gameProgressManager->CurrentChapterConf() == nullptr) {
        co_return;
    }
    if (lvl == _gameProgressManager->MaxOpenedLevelId() && !IsDisableAutoOpenWindow(lvl) &&
        !_gameProgressManager->IsAllChaptersLevelComplete()) {
        co_await StartLevel();
    }
}

}  // namespace ottra::map
