#include "tutorial/stages/map/MapStages.h"

#include "base/Assert.h"
#include "map/Building.h"
#include "map/IMapLevel.h"
#include "map/IMapMediator.h"
#include "map/MainPearlPanel.h"
#include "museum/IMuseumView.h"
#include "tutorial/markers/ITutorialMarker.h"
#include "tutorial/markers/ITutorialMarkerManager.h"
#include "tutorial/player/ITutorialPlayer.h"
#include "ui/gestures/CameraScroll.h"
#include "ui/screen/CameraFitters.h"
#include "ui/screen/CoordConverter.h"
#include "ui/window/WindowManager.h"

namespace ottra::tutorial {
namespace {

constexpr float VISITOR_BONUS_WAIT = 2.0f;  ///< Seconds with taps shut out before the visitors' lesson points.
constexpr float START_LEVEL_WAIT = 3.0f;    ///< The same for the start of the next level.
constexpr float BUILDING_WAIT = 2.0f;       ///< The same for the first building.
constexpr float LEAVE_MUSEUM_WAIT = 4.0f;   ///< Seconds after the last popup before the way out is shown.
constexpr Vec2 LEVEL_TAP_SIZE{150, 150};    ///< Interface units.
constexpr Vec2 BUILDING_TAP_SIZE{200, 200};
/// Interface units: the first step takes taps on the whole lit plot with the price above it, not only on the price.
constexpr Vec2 PLOT_TAP_SIZE{280, 340};
constexpr Vec2 BUILD_BUTTON_OFFSET{0, 150};  ///< Interface units from the building's anchor to its build button.
/// Interface units from the build button's middle to below its lower edge, where the hand taps so that it hides neither
/// the word nor the price.
constexpr Vec2 BUILD_BUTTON_HAND_OFFSET{-40, -100};
constexpr const char* BUILDING_ID = "MapItem_01";
constexpr float IN_VIEW_MARGIN = 0.1f;  ///< Of the view's size on each side, where a point counts as out of view.
constexpr float SCROLL_TIME = 0.5f;     ///< Seconds to bring a point into view.

bool IsWindowBusy() {
    const Ref<WindowManager> windows = WindowManager::Inst();
    return windows && windows->IsBusy();
}

}  // namespace

MarkedButton::operator bool() const {
    return marker && button;
}

std::optional<Vec2> MarkedButton::Size() const {
    return marker ? marker->RealRectSize() : std::nullopt;
}

void MapLessonStage::OnDestroy() {
    if (_markerManager) {
        _markerManager->OnAddMarker().Unsubscribe(this);
        _markerManager->OnRemoveMarker().Unsubscribe(this);
    }
}

void MapLessonStage::WatchMarkers() {
    // Only a bare scene, such as a test's, lacks the registry; nothing is marked there.
    if (!_markerManager) {
        return;
    }
    _markerManager->OnAddMarker().Subscribe(this, [this](const Ref<ITutorialMarker>& marker) {
        if (marker) {
            OnMarker(MarkedButton{marker, marker->To<ITutorialMarkerQMButton>()});
        }
    });
    _markerManager->OnRemoveMarker().Subscribe(this, [] {});
}

std::vector<Ref<IElement>> MapLessonStage::PointAt(ITutorialPlayer& player, const MarkedButton& button,
                                                   const char* hint, bool isHandFromRight,
                                                   std::function<void()> onTap) {
    std::vector<Ref<IElement>> elements{player.CreateBlackAreaObserv(button.button, eScalePlace::FREE)};
    if (hint != nullptr) {
        elements.push_back(player.CreateHintText(hint, std::nullopt, eScalePlace::FREE));
    }
    const auto hand = isHandFromRight ? AnimatedHand::eState::RIGHT : AnimatedHand::eState::LEFT;
    elements.push_back(player.CreateAnimatedHandObserv(button.button, hand, eScalePlace::FREE));
    elements.push_back(player.CreateLockAreaObserv(button.button, button.Size(), button.button->CreateScaler(),
                                                   std::move(onTap), eScalePlace::FREE));
    return elements;
}

void MapLessonStage::KeepInView(Vec2 mapPos) {
    if (_isScrolling || !_cameraScroll || !_cameraScale) {
        return;
    }
    const Vec2 low = _cameraScale->LeftBottomPos();
    const Vec2 high = _cameraScale->RightTopPos();
    const Vec2 margin = (high - low) * IN_VIEW_MARGIN;
    const bool isInView = mapPos.x >= low.x + margin.x && mapPos.x <= high.x - margin.x &&
                          mapPos.y >= low.y + margin.y && mapPos.y <= high.y - margin.y;
    if (isInView) {
        return;
    }
    _isScrolling = true;
    _cameraScroll->CameraMove(mapPos, SCROLL_TIME, true, INTERPOLATE_TYPE_SIN_DECEL,
                              Guard([this] { _isScrolling = false; }));
}

void MapLessonStage::FadeOut(std::vector<Ref<IElement>>& elements) {
    for (const Ref<IElement>& element : elements) {
        if (element) {
            element->Destroy(false);
        }
    }
}

// The visitors' coins.

std::vector<eTutorialEnviroment> TutorialStage_06_VisitorBonus::Enviroment() const {
    return {eTutorialEnviroment::MAP, eTutorialEnviroment::MAIN};
}

void TutorialStage_06_VisitorBonus::OnMarker(const MarkedButton& button) {
    if (button.marker->MarkerType() == eMarker::MUSEUM_VISITOR_BONUS_COLLECT_BUTTON) {
        _btn = button;
        ToShow();
    }
}

void TutorialStage_06_VisitorBonus::OnShow(Ref<ITutorialPlayer> player) {
    player->StartRoutine(Point(player));
}

Routine TutorialStage_06_VisitorBonus::Point(Ref<ITutorialPlayer> player) {
    co_await LockedWait("TutorialStage_06_VisitorBonus", VISITOR_BONUS_WAIT);
    // A popup, such as the next level's start popup that the map opens by itself, slides the map's panels and this
    // button out of sight, and the tap area over everything would then leave nothing to tap. The lesson points only
    // while no popup shows, and steps aside for as long as one does.
    while (IsBusy()) {
        co_await Until{[] { return !IsWindowBusy(); }};
        if (!_btn) {
            ToHide();
            co_return;
        }
        _elements = PointAt(*player, _btn, "HintText_4", false, Guard([this] {
            if (_btn) {
                _btn.button->SimulateClick();
            }
            ToHide();
        }));
        co_await Until{[this] { return !IsBusy() || IsWindowBusy(); }};
        FadeOut(_elements);
        _elements.clear();
    }
}

// The next level on the map.

void TutorialStage_08_StartLevelMap::OnCompleteAnyStage(eTutotrial tutotrial) {
    if (tutotrial == eTutotrial::TUTORIAL_6_VISITOR_BONUS) {
        ToShow();
    }
}

void TutorialStage_08_StartLevelMap::OnShow(Ref<ITutorialPlayer> player) {
    player->StartRoutine(Point(player));
}

Vec2 TutorialStage_08_StartLevelMap::LevelPos(int level) const {
    return _coordConverter->MainToUI(_levels->GetLevelPointPoisition(level));
}

Routine TutorialStage_08_StartLevelMap::Point(Ref<ITutorialPlayer> player) {
    co_await LockedWait("TutorialStage_08_StartLevelMap", START_LEVEL_WAIT);
    const int level = _progress->MaxOpenedLevelId();
    // A level without a button (past the last chapter) has nothing to point at.
    if (!_levels || !_levels->LevelExist(level)) {
        ToHide();
        co_return;
    }
    const Vec2 pos = LevelPos(level);
    _elements = {
        player->CreateBlackArea(pos, eScalePlace::FREE),
        player->CreateHintText("HintText_8", pos, eScalePlace::FREE),
        player->CreateAnimatedHand(pos, AnimatedHand::eState::RIGHT, eScalePlace::FREE),
        player->CreateLockArea(pos, LEVEL_TAP_SIZE, nullptr, Guard([this, level] {
                                   ToHide();
                                   if (_levels) {
                                       _levels->SendLevelClick(level);
                                   }
                               }),
                               eScalePlace::FREE),
    };
    player->StartRoutine(Track(level));
}

Routine TutorialStage_08_StartLevelMap::Track(int level) {
    while (!_elements.empty()) {
        KeepInView(_levels->GetLevelPointPoisition(level));
        const Vec2 pos = LevelPos(level);
        for (const Ref<IElement>& element : _elements) {
            if (element) {
                element->SetPos(pos);
            }
        }
        co_await NextFrame{};
    }
}

// The first building.

void TutorialStage_23_Building::OnInit() {
    if (!_mapMediator) {
        return;
    }
    _mapMediator->OnMapStartCompleted().Subscribe(this, [this] {
        if (CurrentLevel() == LEVEL) {
            ToShow();
        }
    });
}

void TutorialStage_23_Building::OnDestroy() {
    if (_mapMediator) {
        _mapMediator->OnMapStartCompleted().Unsubscribe(this);
    }
}

void TutorialStage_23_Building::OnShow(Ref<ITutorialPlayer> player) {
    _player = player;
    player->StartRoutine(Point(player));
}

Routine TutorialStage_23_Building::Point(Ref<ITutorialPlayer> player) {
    co_await LockedWait("TutorialStage_23_Building", BUILDING_WAIT);
    _building = map::Building::TryFindBuildingByBuildingId(BUILDING_ID);
    if (!_building) {
        Assert::Check(false, "");
        ToHide();
        co_return;
    }
    ShowStep(*player, "HintText_23_1", PLOT_TAP_SIZE, Guard([this] { OnFirstTap(); }));
    SetPearlsAbove(true);
    player->StartRoutine(Track());
}

void TutorialStage_23_Building::ShowStep(ITutorialPlayer& player, const char* hint, Vec2 tapSize,
                                         std::function<void()> onTap) {
    const Vec2 pos = TargetPos();
    _hand = player.CreateAnimatedHand(HandPos(), AnimatedHand::eState::LEFT, eScalePlace::FREE);
    _elements = {
        player.CreateBlackArea(pos, eScalePlace::FREE),
        player.CreateHintText(hint, pos, eScalePlace::FREE),
        _hand,
        player.CreateLockArea(pos, tapSize, nullptr, std::move(onTap), eScalePlace::FREE),
    };
}

Routine TutorialStage_23_Building::Track() {
    while (!_isDisableTrackPos && _building) {
        KeepInView(_building->UIPosition());
        const Vec2 pos = TargetPos();
        for (const Ref<IElement>& element : _elements) {
            if (element) {
                element->SetPos(element == _hand ? HandPos() : pos);
            }
        }
        co_await NextFrame{};
    }
}

Vec2 TutorialStage_23_Building::TargetPos() const {
    if (!_building) {
        return {};
    }
    // Before its buy panel opens, the lesson lights the plot and the price above it together, as the player sees
    // one building there: it aims between the building's foot and the price's anchor.
    const Vec2 price = _building->UIPosition();
    const Vec2 anchor = _isPanelOpen ? price : (price + _building->GetTransform().Position()) * 0.5f;
    return _coordConverter->MainToUI(anchor) + _trackPosOffset;
}

Vec2 TutorialStage_23_Building::HandPos() const {
    if (!_building) {
        return {};
    }
    // The hand taps the plot from below, or the build button at its lower edge, and so leaves the price and the
    // word on the button in sight.
    return _isPanelOpen ? TargetPos() + BUILD_BUTTON_HAND_OFFSET
                        : _coordConverter->MainToUI(_building->GetTransform().Position());
}

void TutorialStage_23_Building::OnFirstTap() {
    if (!_player || !_building) {
        return;
    }
    FadeOut(_elements);
    _elements.clear();
    _building->TryToOpenBuyPanel();
    // The build button opens above the price.
    _isPanelOpen = true;
    _trackPosOffset = BUILD_BUTTON_OFFSET;
    ShowStep(*_player, "HintText_23_2", BUILDING_TAP_SIZE, Guard([this] { OnSecondTap(); }));
}

void TutorialStage_23_Building::OnSecondTap() {
    _isDisableTrackPos = true;
    SetPearlsAbove(false);
    if (_building) {
        _building->OnBuyUIPanelClick();
    }
    ToHide();
}

void TutorialStage_23_Building::SetPearlsAbove(bool isAbove) const {
    const Ref<map::MainPearlPanel> pearls = map::MainPearlPanel::Inst();
    if (!pearls) {
        return;
    }
    if (isAbove) {
        pearls->PushMoveLocker("TutorialStage_23_Building", true);
    } else {
        pearls->PopMoveLocker("TutorialStage_23_Building");
    }
}

// Into the museum.

std::vector<eTutorialEnviroment> TutorialStage_04_EnterTheMuseum::Enviroment() const {
    return {eTutorialEnviroment::MAP, eTutorialEnviroment::MAIN};
}

void TutorialStage_04_EnterTheMuseum::OnMarker(const MarkedButton& button) {
    if (button.marker->MarkerType() == eMarker::MUSEUM_BUTTON) {
        _btn = button;
        ToShow();
    }
}

void TutorialStage_04_EnterTheMuseum::OnShow(Ref<ITutorialPlayer> player) {
    if (!_btn) {
        ToHide();
        return;
    }
    _keyLock = TutorialInputLock("TutorialStage_04_EnterTheMuseum", TutorialInputLock::eKind::KEY);
    PointAt(*player, _btn, nullptr, false, Guard([this] { OnTap(); }));
}

void TutorialStage_04_EnterTheMuseum::OnTap() {
    _keyLock.Release();
    if (_btn) {
        _btn.button->SimulateClick();
    }
    ToHide();
}

// Buying an exhibit.

void TutorialStage_05_BuyItems::OnInit() {
    WatchMarkers();
    _museumView->OnMuseumStarted().Subscribe(this, [this] { ToShow(); });
}

void TutorialStage_05_BuyItems::OnDestroy() {
    MapLessonStage::OnDestroy();
    if (_museumView) {
        _museumView->OnMuseumStarted().Unsubscribe(this);
    }
    _keyLock.Release();
    _lock.Release();
}

void TutorialStage_05_BuyItems::OnMarker(const MarkedButton& button) {
    if (button.marker->MarkerType() == eMarker::MUSEUM_BUILD_BUTTON) {
        _btn = button;
    } else if (button.marker->MarkerType() == eMarker::MUSEUM_ITEM_BUY_WINDOW_BUTTON) {
        _buy = button;
    }
}

void TutorialStage_05_BuyItems::OnShow(Ref<ITutorialPlayer> player) {
    player->StartRoutine(Point(player));
}

Routine TutorialStage_05_BuyItems::Point(Ref<ITutorialPlayer> player) {
    while (!_btn) {
        co_await NextFrame{};
    }
    _keyLock = TutorialInputLock("TutorialStage_05_BuyItems_input", TutorialInputLock::eKind::KEY);
    _elements = PointAt(*player, _btn, nullptr, false, Guard([this, player] {
        if (_btn) {
            _btn.button->SimulateClick();
        }
        FadeOut(_elements);
        _lock = TutorialInputLock("TutorialStage_05_BuyItems_input");
        if (player) {
            player->StartRoutine(PointAtBuy(player));
        }
    }));
}

Routine TutorialStage_05_BuyItems::PointAtBuy(Ref<ITutorialPlayer> player) {
    while (!_buy) {
        co_await NextFrame{};
    }
    _lock.Release();
    player->CreateAnimatedHandObserv(_buy.button, AnimatedHand::eState::RIGHT, eScalePlace::FREE);
    player->CreateLockAreaObserv(_buy.button, _buy.Size(), _buy.button->CreateScaler(), Guard([this] {
                                     _keyLock.Release();
                                     if (_buy) {
                                         _buy.button->SimulateClick();
                                     }
                                     ToHide();
                                 }),
                                 eScalePlace::FREE);
}

// Leaving the museum.

void TutorialStage_07_LeaveTheMuseum::OnInit() {
    WatchMarkers();
    ToShow();
}

void TutorialStage_07_LeaveTheMuseum::OnMarker(const MarkedButton& button) {
    if (button.marker->MarkerType() == eMarker::MUSEUM_LEAVE_BUTTON) {
        _btn = button;
    }
}

void TutorialStage_07_LeaveTheMuseum::OnCompleteAnyStage(eTutotrial tutotrial) {
    if (tutotrial == eTutotrial::TUTORIAL_5_BUY_ITEMS) {
        _isAvailabel = true;
    }
}

void TutorialStage_07_LeaveTheMuseum::OnShow(Ref<ITutorialPlayer> player) {
    player->StartRoutine(Point(player));
}

Routine TutorialStage_07_LeaveTheMuseum::Point(Ref<ITutorialPlayer> player) {
    co_await Until{[this] { return _isAvailabel; }};
    co_await Until{[] { return !IsWindowBusy(); }};
    co_await Seconds{LEAVE_MUSEUM_WAIT};
    co_await Until{[] { return IS_CAN_ACTIVATE; }};
    if (_btn) {
        player->CreateAnimatedHandObserv(_btn.button, AnimatedHand::eState::RIGHT, eScalePlace::FREE);
    }
}

// The next level from the main screen.

void TutorialStage_08_StartLevelMain::OnMarker(const MarkedButton& button) {
    if (button.marker->MarkerType() == eMarker::START_LEVEL_BTN) {
        _btn = button;
        ToShow();
    }
}

void TutorialStage_08_StartLevelMain::OnShow(Ref<ITutorialPlayer> player) {
    player->StartRoutine(Point(player));
}

Routine TutorialStage_08_StartLevelMain::Point(Ref<ITutorialPlayer> player) {
    {
        const TutorialInputLock lock("TutorialStage_08_StartLevelMain");
        co_await Seconds{START_LEVEL_WAIT};
        co_await Until{[] { return !IsWindowBusy(); }};
    }
    if (!_btn) {
        ToHide();
        co_return;
    }
    _keyLock = TutorialInputLock("TutorialStage_08_StartLevelMain", TutorialInputLock::eKind::KEY);
    PointAt(*player, _btn, nullptr, false, Guard([this] {
        _keyLock.Release();
        if (_btn) {
            _btn.button->SimulateClick();
        }
        ToHide();
    }));
}

}  // namespace ottra::tutorial
