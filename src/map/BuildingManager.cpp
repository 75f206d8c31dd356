#include "map/BuildingManager.h"

#include <fmt/format.h>

#include "cutscene/CutSceneManager.h"
#include "engine/schema/Schema.h"
#include "map/ChapterEndPoint.h"
#include "ui/CameraFade.h"
#include "ui/InputLock.h"
#include "ui/widgets/Hint.h"
#include "ui/window/WindowManager.h"
#include "windows/map/MapPopups.h"

namespace ottra::map {
namespace {

constexpr float FADE_TIME = 0.3f;  ///< Seconds of the screen's cover around the closing cut scene.

}  // namespace

void BuildingManager::Describe(Schema<BuildingManager>& schema) {
    schema.Field("noPearlsHint", &BuildingManager::_noPearlsHint);
}

void BuildingManager::OnStart() {
    Building::OnGlobalBuyClick().Subscribe(this, &BuildingManager::OnBuyClick);
    ChapterEndPoint::OnAnyClick().Subscribe(this, [this](int chapterId) {
        if (chapterId == _gameProgressManager->CurrentChapterId()) {
            TryToOpenNextChapter();
        }
    });
}

void BuildingManager::OnDestroy() {
    // A scene change in the middle of a sequence must not leave the map locked for good.
    InputLock::UnLockAll(LOCK);
}

void BuildingManager::OnBuyClick(Building& building) {
    // The event may come for a building that stands already, or that the current chapter does not have: no price is
    // taken for those.
    const std::string& id = building.BuildingId();
    if (_isRunning || _gameProgressManager->IsBuildingBuilt(id) ||
        _gameProgressManager->GetCurrentChapterBuildingConf(id) == nullptr) {
        return;
    }
    if (!_gameProgressManager->IsCanBuild(id)) {
        if (_noPearlsHint) {
            _noPearlsHint->Show(building.UIPosition());
        }
        return;
    }
    StartRoutine(Build(id));
}

Routine BuildingManager::Build(std::string buildingId) {
    _isRunning = true;
    InputLock::LockAll(LOCK);
    {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (transaction) {
            _gameProgressManager->GetWritable(transaction).TryToBuildBuilding(buildingId);
        }
    }
    if (const Ref<Building> building = Building::TryFindBuildingByBuildingId(buildingId)) {
        building->UpdateState(1.0f);
    }
    co_await Seconds{BUILD_WAIT};
    InputLock::UnLockAll(LOCK);
    ShowPrize({_gameProgressManager->GetCurrentChapterBuildingConf(buildingId)}, [this] {
        Building::GlobalUpdateBuildings(1.0f);
        _isRunning = false;
        if (_gameProgressManager->IsAllBuildingsBuilt()) {
            TryToOpenNextChapter();
        }
    });
}

void BuildingManager::ShowPrize(std::vector<const conf::IConfBuilding*> bought, std::function<void()> then) {
    std::erase(bought, nullptr);
    if (WindowManager::Inst() && !bought.empty()) {
        windows::GetMapPrizeWindow::Create(std::move(bought), Guard(std::move(then)));
    } else {
        then();
    }
}

void BuildingManager::TryToOpenNextChapter() {
    // After the last chapter has closed there is no chapter to close.
    if (_isRunning || _gameProgressManager->CurrentChapterConf() == nullptr ||
        !_gameProgressManager->IsAllChaptersLevelComplete()) {
        return;
    }
    if (_gameProgressManager->IsAllBuildingsBuilt()) {
        StartRoutine(ChapterTransition());
        return;
    }
    windows::NoWayWindow::Create(_gameProgressManager->NeededPearlsToBuildAllBuildings(),
                                 _gameProgressManager->NeededGoldToBuildAllBuildings(),
                                 Guard([this](windows::NoWayWindow::eResult result) { OnNoWayAnswer(result); }));
}

void BuildingManager::OnNoWayAnswer(windows::NoWayWindow::eResult result) {
    if (result == windows::NoWayWindow::eResult::CANCEL || _isRunning) {
        return;
    }
    // The popup answers with a way only when the pearls or the gold cover it.
    std::vector<const conf::IConfBuilding*> bought;
    for (const std::string& id : _gameProgressManager->NotBuildBuildingsInCurrentChapter()) {
        bought.push_back(_gameProgressManager->GetCurrentChapterBuildingConf(id));
    }
    {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (!transaction) {
            return;
        }
        const auto progress = _gameProgressManager->GetWritable(transaction);
        if (result == windows::NoWayWindow::eResult::USE_PEARLS) {
            for (const std::string& id : _gameProgressManager->NotBuildBuildingsInCurrentChapter()) {
                progress.TryToBuildBuilding(id);
            }
        } else {
            int paid = 0;
            progress.TryToBuildAllBuildingsWithCoins(paid);
        }
    }
    StartRoutine(BuildAll(std::move(bought)));
}

Routine BuildingManager::BuildAll(std::vector<const conf::IConfBuilding*> bought) {
    _isRunning = true;
    InputLock::LockAll(LOCK);
    Building::GlobalUpdateBuildings(1.0f);
    co_await Seconds{BUILD_WAIT};
    InputLock::UnLockAll(LOCK);
    ShowPrize(std::move(bought), [this] {
        _isRunning = false;
        TryToOpenNextChapter();
    });
}

Routine BuildingManager::ChapterTransition() {
    _isRunning = true;
    const int closing = _gameProgressManager->CurrentChapterId();
    {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (transaction) {
            const auto progress = _gameProgressManager->GetWritable(transaction);
            progress.CompleteCurrentChapterAndOpenNew();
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
        _mapPlayer->GoToEndPoint(1.0f, closing);
    }
    co_await Seconds{1.0f};
    InputLock::UnLockAll(LOCK);
    co_await ClosingCutScene(closing);

    _isStepPending = true;
    windows::ChapterCompleteWindow::Create(closing,
                                           Guard([this](const Transform& /*hourlyBonus*/) { _isStepPending = false; }));
    co_await Until{[this] { return !_isStepPending; }};

    InputLock::LockAll(LOCK);
    _cloudsManager->FadeTo(closing + 1, false, 1.0f);
    co_await Seconds{0.75f};
    _grayscaleManager->FadeTo(closing + 1, true, 1.0f);
    Building::GlobalUpdateBuildings(0.5f);
    co_await Seconds{0.75f};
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
    _isRunning = false;
}

Routine BuildingManager::ClosingCutScene(int chapterId) {
    // The screen's cover lies above the cut scene, so it covers only the cuts into and out of the scene: the
    // camera moves to the new chapter behind the second one.
    _isCutSceneOver = false;
    const Ref<CameraFade> fade = CameraFade::Inst();
    const std::string name = fmt::format("CutScene_{}_2", chapterId);
    const std::function<void()> restoreMap = Guard([this] {
        // After the last chapter the level opened may lie beyond the map: the camera then stays.
        const int opened = _gameProgressManager->MaxOpenedLevelId();
        if (_levelsMediator->LevelExist(opened)) {
            _cameraScroll->CameraMove(_levelsMediator->GetLevelPointPoisition(opened), 0, false,
                                      INTERPOLATE_TYPE_SIN_DECEL);
        }
        _cameraScroll->EnableLogic();
    });
    const std::function<void()> finish = Guard([this] { _isCutSceneOver = true; });
    auto play = Guard([name, fade, restoreMap, finish] {
        CutSceneManager::Create(
            name,
            [fade, restoreMap, finish](bool /*isShared*/) {
                if (!fade) {
                    restoreMap();
                    finish();
                    return;
                }
                fade->FadeIn(FADE_TIME, [fade, restoreMap, finish] {
                    restoreMap();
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
    co_await Until{[this] { return _isCutSceneOver; }};
}

}  // namespace ottra::map
