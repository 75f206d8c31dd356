/*
 * Runs the purchase of buildings and the passage to the next chapter as coroutines. A buy click
 * leads to Build and an answer to the no-way popup to BuildAll; both pay inside a profile
 * transaction first, then raise the buildings and show the prize, after which TryToOpenNextChapter
 * may start ChapterTransition. _isRunning spans a whole sequence, popups included, and turns new
 * ones away, while the input lock is lifted before the popups and the cut scene. The coin counter
 * stays locked from before the payment until the prize is done with.
 */
#include "map/BuildingManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Assert.h"
#include "cutscene/CutSceneManager.h"
#include "engine/schema/Schema.h"
#include "map/ChapterEndPoint.h"
#include "map/CoinsPanel.h"
#include "model/special/SoundInLevels.h"
#include "ui/CameraFade.h"
#include "ui/InputLock.h"
#include "ui/sound/SoundManager.h"
#include "ui/window/WindowManager.h"
#include "windows/map/MapPopups.h"

namespace ottra::map {
namespace {

constexpr float FADE_TIME = 0.3f;  ///< Seconds of the screen's cover around the closing cut scene.

}  // namespace

void BuildingManager::OnStart() {
    Building::OnGlobalBuyClick().Subscribe(this, &BuildingManager::OnBuyClick);
    ChapterEndPoint::OnAnyClick().Subscribe(this, [this](int chapterId) {
        // End points of other chapters can be tapped too, but only the current chapter can be
        // closed.
        if (chapterId == _gameProgressManager->CurrentChapterId()) {
            TryToOpenNextChapter();
        }
    });
}

void BuildingManager::OnFrame() {
    // Before the visitors come, no button offers their coins, and no building may promise them.
    const bool isHarvesting = _harvestingManager->IsCanHarvest() && _harvestingManager->Enable();
    // The state is polled every frame, but the buildings hear of it only when it changes, so their
    // particles are not restarted each frame.
    if (isHarvesting != _isHarvesting) {
        _isHarvesting = isHarvesting;
        Building::GlobalUpdateHarvestingState(isHarvesting);
    }
}

void BuildingManager::OnDestroy() {
    // A scene change in the middle of a sequence must not leave the map locked for good.
    InputLock::UnLockAll(LOCK);
}

void BuildingManager::LockCoinsPanel() {
    // A scene may have no coin panel, so it is looked up on every call. Locking and unlocking use
    // the same key and must come in pairs.
    if (const Ref<CoinsPanel> panel = CoinsPanel::Inst()) {
        panel->LockUpdate(LOCK);
    }
}

void BuildingManager::UnlockCoinsPanel() {
    if (const Ref<CoinsPanel> panel = CoinsPanel::Inst()) {
        panel->UnlockUpdate(LOCK);
    }
}

void BuildingManager::OnBuyClick(Building& building) {
    // The event may come for a building that stands already, or that the current chapter does not have: no price is
    // taken for those.
    const std::string& id = building.BuildingId();
    // _isRunning stays set while the prize popup is open, so a second purchase cannot start under
    // it.
    if (_isRunning || _gameProgressManager->IsBuildingBuilt(id) ||
        _gameProgressManager->GetCurrentChapterBuildingConf(id) == nullptr) {
        return;
    }
    if (!_gameProgressManager->IsCanBuild(id)) {
        // With a cost of 50 and 30 pearls in hand, the popup asks for 20.
        const int missing = _gameProgressManager->GetCurrentChapterBuildingConf(id)->Cost() - _goods->Pearls().Value();
        windows::MuseumNeedPearlsWindow::Create(
            missing, Guard([this](windows::MuseumNeedPearlsWindow::eResult result) { OnNeedPearlsAnswer(result); }));
        return;
    }
    StartRoutine(Build(id));
}

void BuildingManager::OnNeedPearlsAnswer(windows::MuseumNeedPearlsWindow::eResult result) {
    // Pearls are earned in levels: OK opens the start of the highest one, as a tap on its button would.
    if (result == windows::MuseumNeedPearlsWindow::eResult::OK) {
        _levelsMediator->SendLevelClick(_gameProgressManager->MaxOpenedLevelId());
    }
}

// The id is taken by value because the coroutine lives on after OnBuyClick, whose reference
// belongs to the building, has returned.
Routine BuildingManager::Build(std::string buildingId) {
    _isRunning = true;
    InputLock::LockAll(LOCK);
    // Locked before the payment, so that gold won with the building does not show in the counter
    // ahead of the prize popup.
    LockCoinsPanel();
    bool isBuilt = false;
    {
        // The block closes the transaction before anything is shown, and isBuilt carries the
        // outcome out of it.
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (transaction) {
            isBuilt = _gameProgressManager->GetWritable(transaction).TryToBuildBuilding(buildingId);
        }
    }
    if (!isBuilt) {
        // Nothing was paid, so nothing rises and no prize shows.
        InputLock::UnLockAll(LOCK);
        UnlockCoinsPanel();
        _isRunning = false;
        co_return;
    }
    if (const Ref<Building> building = Building::TryFindBuildingByBuildingId(buildingId)) {
        building->HideUIPanel();
        // The progress already counts the building as built, so this update starts its rise, and a
        // time of 1 brings the burst and the sound with it.
        building->UpdateState(1.0f);
    }
    co_await Seconds{BUILD_WAIT};
    // Input must be free again for the popup. _isRunning alone keeps other sequences out until the
    // popup has closed.
    InputLock::UnLockAll(LOCK);
    ShowPrize({_gameProgressManager->GetCurrentChapterBuildingConf(buildingId)}, [this] {
        // Buildings that were waiting for this one get their plot and price now, not behind the
        // popup.
        Building::GlobalUpdateBuildings(1.0f);
        // The counter shows the real gold again, a coin reward included.
        UnlockCoinsPanel();
        // Must be cleared before TryToOpenNextChapter, which does nothing while a sequence runs.
        _isRunning = false;
        if (_gameProgressManager->IsAllBuildingsBuilt()) {
            TryToOpenNextChapter();
        }
    });
}

void BuildingManager::ShowPrize(std::vector<const conf::IConfBuilding*> bought, std::function<void()> then) {
    // A building without a record in the current chapter has no prize to show.
    std::erase(bought, nullptr);
    if (WindowManager::Inst() && !bought.empty()) {
        windows::GetMapPrizeWindow::Create(std::move(bought), Guard(std::move(then)));
    } else {
        // The callers unlock the counter and clear _isRunning in this callback, so it has to run
        // even when there is no popup to wait for.
        then();
    }
}

void BuildingManager::TryToOpenNextChapter() {
    // After the last chapter has closed there is no chapter to close.
    if (_isRunning || _gameProgressManager->CurrentChapterConf() == nullptr ||
        !_gameProgressManager->IsAllChaptersLevelComplete()) {
        return;
    }
    // With every level complete there are two ways on: a finished chapter closes at once, while an
    // unfinished one first offers to buy all that is left.
    if (_gameProgressManager->IsAllBuildingsBuilt()) {
        StartRoutine(ChapterTransition());
        return;
    }
    windows::NoWayWindow::Create(_gameProgressManager->NeededPearlsToBuildAllBuildings(),
                                 _gameProgressManager->NeededGoldToBuildAllBuildings(),
                                 Guard([this](windows::NoWayWindow::eResult result) { OnNoWayAnswer(result); }));
}

void BuildingManager::OnNoWayAnswer(windows::NoWayWindow::eResult result) {
    // Tested again because the popup may have been open for a while, and another sequence may have
    // started since.
    if (result == windows::NoWayWindow::eResult::CANCEL || _isRunning) {
        return;
    }
    // The popup answers with a way only when the pearls or the gold cover it.
    std::vector<const conf::IConfBuilding*> bought;
    // Gathered before the payment: afterwards these buildings count as built and would be missing
    // from the list.
    for (const std::string& id : _gameProgressManager->NotBuildBuildingsInCurrentChapter()) {
        bought.push_back(_gameProgressManager->GetCurrentChapterBuildingConf(id));
    }
    {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        // Leaves before the counter is locked, so nothing has to be undone.
        if (!transaction) {
            return;
        }
        LockCoinsPanel();
        const auto progress = _gameProgressManager->GetWritable(transaction);
        if (result == windows::NoWayWindow::eResult::USE_PEARLS) {
            for (const std::string& id : _gameProgressManager->NotBuildBuildingsInCurrentChapter()) {
                progress.TryToBuildBuilding(id);
            }
        } else {
            int paid = 0;
            progress.TryToBuildAllBuildingsWithCoins(paid);
            if (const Ref<CoinsPanel> panel = CoinsPanel::Inst()) {
                // The counter no longer follows the real gold, so the price is taken off the
                // number it shows. BuildAll resets this when the prize is done with.
                panel->DecVirtualCoins(paid);
            }
        }
    }
    StartRoutine(BuildAll(std::move(bought)));
}

Routine BuildingManager::BuildAll(std::vector<const conf::IConfBuilding*> bought) {
    _isRunning = true;
    std::erase(bought, nullptr);
    std::vector<Ref<Building>> buildings;
    for (const conf::IConfBuilding* record : bought) {
        const Ref<Building> building = Building::TryFindBuildingByBuildingId(record->Id());
        // A record without a building in the scene is reported and skipped here, but it stays in
        // the list for the prize popup, as it has been paid for.
        if (!Assert::Check(static_cast<bool>(building), "BuildingManager.OpenAllBuildings: can't find building {}",
                           record->Id())) {
            continue;
        }
        building->HideUIPanel();
        buildings.push_back(building);
    }
    // From left to right, so that a single camera sweep passes them all in turn.
    std::ranges::sort(buildings, [](const Ref<Building>& a, const Ref<Building>& b) {
        return a->UIPosition().x < b->UIPosition().x;
    });
    if (!buildings.empty()) {
        InputLock::LockAll(LOCK);
        // The camera goes to the first building and zooms out; the zoom stays until the closing cut scene ends.
        _cameraScroll->CameraMove({buildings.front()->UIPosition().x, 0}, 0.5f, true, INTERPOLATE_TYPE_SIN_DECEL);
        co_await ZoomOut();
        buildings.front()->UpdateState(1.0f);
        if (buildings.size() > 1) {
            const float firstX = buildings.front()->UIPosition().x;
            const float lastX = buildings.back()->UIPosition().x;
            // Cleared before the move starts, since the move's callback is what sets it and ends
            // the loop below.
            _isCameraArrived = false;
            // The time grows with the distance to keep the speed even: at a speed of 10, buildings
            // 30 units apart would take 3 seconds.
            _cameraScroll->CameraMove({lastX, 0}, (lastX - firstX) / SWEEP_SPEED, true, INTERPOLATE_TYPE_LINEAR,
                                      Guard([this] { _isCameraArrived = true; }));
            std::size_t next = 1;
            while (!_isCameraArrived) {
                // At most one building a frame starts to rise, as the camera comes near it.
                if (next < buildings.size() &&
                    _cameraScroll->Position().x > buildings[next]->UIPosition().x - SWEEP_LEAD) {
                    buildings[next]->UpdateState(1.0f);
                    ++next;
                }
                co_await NextFrame{};
            }
        }
        // The last building has only begun to rise when the camera arrives, so the popup holds
        // back a little.
        co_await Seconds{SWEEP_WAIT};
    }
    InputLock::UnLockAll(LOCK);
    ShowPrize(std::move(bought), [this] {
        if (const Ref<CoinsPanel> panel = CoinsPanel::Inst()) {
            // Drops the number kept for show before the counter is unlocked and follows the real
            // gold again.
            panel->ResetVirtualCoins();
        }
        UnlockCoinsPanel();
        _isRunning = false;
        // Works only because _isRunning has just been cleared. With everything built, this is what
        // starts the chapter's end.
        TryToOpenNextChapter();
    });
}

Routine BuildingManager::ZoomOut() {
    if (!_cameraScale) {
        // Without a scale to change, the pause lasts as long as the zoom would, so the sequence
        // keeps its pace.
        co_await Seconds{0.5f};
        co_return;
    }
    // Set before the interpolation starts: its end callback clears the flag, and setting it later
    // could leave the wait below without an end.
    _isZooming = true;
    _zoom.Interpolate(
        _cameraScale->ScaleCoef(), _cameraScale->MaxScaleCoef(), 0.5f,
        [this](float scale) { _cameraScale->SetScaleCoef(scale); }, [this] { _isZooming = false; },
        INTERPOLATE_TYPE_SIN_DECEL);
    co_await Until{[this] { return !_isZooming; }};
}

Routine BuildingManager::ChapterTransition() {
    _isRunning = true;
    // Kept from before the transaction, which moves the progress on to the next chapter. Every
    // later step needs the number of the closed one.
    const int closing = _gameProgressManager->CurrentChapterId();
    if (_harvestingBtn) {
        // Keeps the button from switching itself on during the sequence. The logic returns when
        // the bonus picture has landed.
        _harvestingBtn->SetIsDisableHarvestingActivationLogic(true);
    }
    {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (transaction) {
            const auto progress = _gameProgressManager->GetWritable(transaction);
            progress.CompleteCurrentChapterAndOpenNew();
            // Read after the chapter has been completed, so that the current level follows the new
            // state.
            progress.ChangeCurrentLevel(_gameProgressManager->MaxOpenedLevelId());
            const auto harvest = _harvestingManager->GetWritable(transaction);
            if (!_harvestingManager->Enable()) {
                harvest->SetEnable();
            }
            harvest->SetToHarvest();
        }
    }
    InputLock::LockAll(LOCK);
    const Ref<ChapterEndPoint> endPoint = ChapterEndPoint::TryGetPoint(closing);
    if (endPoint) {
        endPoint->HideLock();
    }
    co_await Seconds{0.5f};
    if (endPoint) {
        // The walk lasts 1 second, which the wait below matches. The waits run even without an end
        // point.
        _mapPlayer->GoToEndPoint(1.0f, closing);
    }
    co_await Seconds{1.0f};
    InputLock::UnLockAll(LOCK);
    co_await ClosingCutScene(closing);

    // Set before the popup is created, because its answer may clear the flag at once when there is
    // no picture to fly.
    _isStepPending = true;
    // The popup's hourly-bonus picture flies to its button; the next chapter opens once it has landed.
    windows::ChapterCompleteWindow::Create(closing, Guard([this](const Transform& hourlyBonus) {
                                               std::function<void()> landed = Guard([this] {
                                                   _isStepPending = false;
                                                   if (_harvestingBtn) {
                                                       _harvestingBtn->SetIsDisableHarvestingActivationLogic(false);
                                                       _harvestingBtn->PlayNewHourlyBonusAnimation();
                                                   }
                                               });
                                               if (_flyingHourlyBonus) {
                                                   _flyingHourlyBonus->Fly(hourlyBonus.Position(), landed);
                                               } else {
                                                   // With nothing to fly, the bonus counts as landed
                                                   // straight away; otherwise the wait below would
                                                   // never end.
                                                   landed();
                                               }
                                           }));
    co_await Until{[this] { return !_isStepPending; }};

    if (_harvestingBtn) {
        _harvestingBtn->Object().SetActive(true);
    }
    InputLock::LockAll(LOCK);
    // The steps overlap: clouds start at 0, the greyscale and the buildings at 0.75 seconds, the
    // player at 1.5 and the level points at 2. Input returns at 2.5.
    _cloudsManager->FadeTo(closing + 1, false, 1.0f);
    co_await Seconds{0.75f};
    _grayscaleManager->FadeTo(closing + 1, true, 1.0f);
    // The chapter number has moved on, so this update also offers the first buildings of the new
    // chapter.
    Building::GlobalUpdateBuildings(0.5f);
    co_await Seconds{0.75f};
    // After the last chapter the current level may have no point on the map, and the player then
    // stays at the end point.
    if (_levelsMediator->LevelExist(_gameProgressManager->CurrentLevel().LevelId())) {
        _mapPlayer->UpdateLevel(1.0f);
    }
    co_await Seconds{0.5f};
    _levelsMediator->UpdateLevelsState(1.0f);
    if (endPoint) {
        endPoint->ShowOk();
    }
    co_await Seconds{0.5f};
    InputLock::UnLockAll(LOCK);
    // Cleared last, so that no purchase or second transition can start while the map is still
    // changing.
    _isRunning = false;
}

Routine BuildingManager::ClosingCutScene(int chapterId) {
    // The screen's cover lies above the cut scene, so it covers only the cuts into and out of the scene: the
    // camera moves to the new chapter behind the second one.
    _isCutSceneOver = false;
    const Ref<CameraFade> fade = CameraFade::Inst();
    // Chapter 3 closes with CutScene_3_2.
    const std::string name = fmt::format("CutScene_{}_2", chapterId);
    const conf::IConfChapter* chapter = _conf->Chapters().GetChapter(chapterId);
    // A chapter without a record falls back to the music of level 1.
    const std::string music =
        model::SoundInLevels::GetChapterSoundName(chapter ? chapter->LevelStart() : 1, _conf->Chapters());
    // The music to return to is noted here, as the callback is made; by the time it runs, the cut
    // scene's own music would be the last one played.
    const std::function<void()> restoreMap = Guard([this, previous = SoundManager::GetLastPlayedMusic()] {
        if (!previous.empty()) {
            SoundManager::PlayMusic(previous, true);
        }
        // After the last chapter the level opened may lie beyond the map: the camera then stays.
        const int opened = _gameProgressManager->MaxOpenedLevelId();
        if (_levelsMediator->LevelExist(opened)) {
            _cameraScroll->CameraMove(_levelsMediator->GetLevelPointPoisition(opened), 0, false,
                                      INTERPOLATE_TYPE_SIN_DECEL);
        }
        if (_cameraScale) {
            // Undoes the zoom that BuildAll leaves in place. It happens together with the camera
            // jump, so neither is seen when there is a cover.
            _cameraScale->SetScaleCoef(1);
        }
        _cameraScroll->EnableLogic();
    });
    const std::function<void()> finish = Guard([this] { _isCutSceneOver = true; });
    // The order with a cover is: cover, start the music and the scene, uncover, play, cover,
    // restore the map, uncover, finish. Without one the same steps follow each other directly.
    auto play = Guard([name, music, fade, restoreMap, finish] {
        SoundManager::PlayMusic(music, true);
        CutSceneManager::Create(
            name,
            [fade, restoreMap, finish](bool /*isShared*/) {
                // The scene ends long after it was started, so the cover is tested anew; without
                // it the map is restored in plain sight.
                if (!fade) {
                    restoreMap();
                    finish();
                    return;
                }
                fade->FadeIn(FADE_TIME, [fade, restoreMap, finish] {
                    restoreMap();
                    // Finishing waits until the cover is gone, so the chapter popup does not open
                    // behind it.
                    fade->FadeOut(FADE_TIME, finish);
                });
            },
            true, false);
        if (fade) {
            fade->FadeOut(FADE_TIME);
        }
    });
    if (fade) {
        fade->FadeIn(FADE_TIME, play);
    } else {
        play();
    }
    // Holds ChapterTransition until the map is back, whichever way the scene ended.
    co_await Until{[this] { return _isCutSceneOver; }};
}

}  // namespace ottra::map
