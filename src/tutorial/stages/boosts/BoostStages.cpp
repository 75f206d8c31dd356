/*
 * Runs the boost lessons as a chain of callbacks that starts when a marker is added. The toggle's
 * marker asks for the showing, OnShow builds the first step, the tap on it clicks the toggle and
 * builds the second step at the play button, and the tap on that clicks play and hides the lesson.
 * The steps share the element list, the player and the two remembered buttons, so the play marker
 * must be known by the time OnShow runs. A separate stage for the level sets the forced wind-mill
 * index and ends its showing as soon as it starts.
 */
#include "tutorial/stages/boosts/BoostStages.h"

#include <algorithm>

#include "base/Assert.h"
#include "game/IViewModelWrapper.h"
#include "profile/ProfileManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "tutorial/markers/ITutorialMarker.h"
#include "tutorial/markers/ITutorialMarkerManager.h"
#include "tutorial/player/ITutorialPlayer.h"

namespace ottra::tutorial {
namespace {

/// Counted from the talon's end: the wind-mill card comes up among the last draws.
constexpr int FORCED_WINDMILL_TALON_INDEX = 2;

// clang-format off
const BoostLesson SCISSORS {"TutorialStage_13_BoostScissors", eTutotrial::TUTORIAL_13_BOOST_SCISSORS,
                            eMarker::LEVEL_START_WINDOW_BOOST_CUT, model::eBoost::CUT, "HintText_13", true};
// The false makes OnShow place the first tap area once, at the position the toggle has at that
// moment, while the rows with true get an area that follows it.
const BoostLesson FAN      {"TutorialStage_14_BoostFan", eTutotrial::TUTORIAL_14_BOOST_FAN,
                            eMarker::LEVEL_START_WINDOW_BOOST_WINDMILL, model::eBoost::WIND_MILL, "HintText_14", false};
const BoostLesson WILDS    {"TutorialStage_16_Boost3JokerCards", eTutotrial::TUTORIAL_16_BOOST_3_JOKER_CARDS,
                            eMarker::LEVEL_START_WINDOW_BOOST_WILD_CARDS, model::eBoost::WILD_CARDS, "HintText_16", true};
// clang-format on

}  // namespace

// The base keeps its own copy of the row, so the constructors have nothing else to set up.
TutorialStage_13_BoostScissors::TutorialStage_13_BoostScissors() : BoostLessonStage(SCISSORS) {}
TutorialStage_14_BoostFan::TutorialStage_14_BoostFan() : BoostLessonStage(FAN) {}
TutorialStage_16_Boost3JokerCards::TutorialStage_16_Boost3JokerCards() : BoostLessonStage(WILDS) {}

void BoostLessonStage::OnInit() {
    // Only a bare scene, such as a test's, lacks the registry; nothing is marked there.
    if (!_markerManager) {
        return;
    }
    // The toggle's marker is what starts the lesson, so without this subscription it would not be
    // asked to show.
    _markerManager->OnAddMarker().Subscribe(this, &BoostLessonStage::OnAddMarker);
    _markerManager->OnRemoveMarker().Subscribe(this, [] {});
}

void BoostLessonStage::OnDestroy() {
    if (_markerManager) {
        _markerManager->OnAddMarker().Unsubscribe(this);
        _markerManager->OnRemoveMarker().Unsubscribe(this);
    }
    // Released here as well as in OnHide, so that a stage destroyed during its showing does not go
    // on holding the key.
    _keyLock.Release();
}

void BoostLessonStage::OnAddMarker(const Ref<ITutorialMarker>& marker) {
    if (!marker) {
        return;
    }
    // Only the toggle asks for the showing; the play button is merely remembered for the second
    // step. A later marker of the same type replaces the earlier one.
    if (marker->MarkerType() == _lesson.toggle) {
        _boostMarker = marker;
        _boost = marker->To<ITutorialMarkerQMButton>();
        ToShow();
    } else if (marker->MarkerType() == eMarker::LEVEL_START_WINDOW_PLAY_BTN) {
        _playMarker = marker;
        _play = marker->To<ITutorialMarkerQMButton>();
    }
}

void BoostLessonStage::OnShow(Ref<ITutorialPlayer> player) {
    // Kept for OnBoostTap, which builds the second step long after this call has returned.
    _player = player;
    _keyLock = TutorialInputLock(_lesson.name, TutorialInputLock::eKind::KEY);
    // Both buttons are required before the first step, although play is used only in the second: a
    // lesson that could not finish is ended at once instead of stopping halfway with the key held.
    if (!Assert::Check(_play && _boost, "_play == null")) {
        ToHide();
        return;
    }
    // Comes before the overlay that invites the tap, so that the boost has been added by the time
    // the toggle is clicked.
    GiveBoostIfNone();

    const std::shared_ptr<IButtonScaler> scaler = _boost->CreateScaler();
    const std::optional<Vec2> size = _boostMarker->RealRectSize();
    const auto onTap = Guard([this] { OnBoostTap(); });
    _elements = {
        player->CreateBlackAreaObserv(_boost, eScalePlace::WINDOWS_UI),
        player->CreateHintText(_lesson.hint, std::nullopt, eScalePlace::WINDOWS_UI),
        player->CreateAnimatedHandObserv(_boost, AnimatedHand::eState::LEFT, eScalePlace::WINDOWS_UI),
        _lesson.isFirstTapFollowing
            ? player->CreateLockAreaObserv(_boost, size, scaler, onTap, eScalePlace::WINDOWS_UI)
            : player->CreateLockArea(_boost->Pos(), size, scaler, onTap, eScalePlace::WINDOWS_UI),
    };
}

void BoostLessonStage::GiveBoostIfNone() {
    const IUpdatableValue<int>* owned = _virtualGoods->GetBoost(_lesson.boost);
    // Only a known counter below 1 is topped up: 0 becomes 1, while 3 stays 3. A boost without a
    // counter is left alone.
    if (owned == nullptr || owned->Value() >= 1) {
        return;
    }
    // Without a transaction nothing is given and the lesson goes on regardless.
    if (const auto transaction = _profileManager->CreateSaveTransaction(true)) {
        profile::IVirtualGoodsManagerWritable goods = _virtualGoods->GetWritable(transaction);
        if (auto* counter = goods.GetBoost(_lesson.boost)) {
            counter->Increase(1);
        }
    }
}

void BoostLessonStage::OnBoostTap() {
    // Time passes between the showing and the tap, so everything the second step uses is tested
    // again.
    if (!_boost || !_play || !_player) {
        return;
    }
    _boost->SimulateClick();
    // The first step's elements are destroyed before the list is refilled, because afterwards the
    // stage no longer refers to them and they would stay over the second step.
    for (const Ref<IElement>& element : _elements) {
        if (element) {
            element->Destroy(false);
        }
    }
    const std::optional<Vec2> size = _playMarker->RealRectSize();
    _elements = {
        _player->CreateBlackAreaObserv(_play, eScalePlace::FREE),
        _player->CreateHintText(_lesson.hint, std::nullopt, eScalePlace::FREE),
        _player->CreateAnimatedHandObserv(_play, AnimatedHand::eState::RIGHT, eScalePlace::FREE),
        _player->CreateLockAreaObserv(_play, size, _play->CreateScaler(), Guard([this] { OnPlayTap(); }),
                                      eScalePlace::FREE),
    };
}

void BoostLessonStage::OnPlayTap() {
    if (_play) {
        _play->SimulateClick();
    }
    // Runs even when the play button has gone, so that the lesson still ends.
    ToHide();
}

void BoostLessonStage::OnHide() {
    _keyLock.Release();
    _elements.clear();
    // With the player cleared, a first-step tap that arrives late returns at OnBoostTap's test and
    // builds nothing.
    _player = nullptr;
}

bool TutorialStage_14_BoostFanLevelInternal::IsActive() const {
    const std::vector<model::eBoost>& boosts = _gameProgressManager->ActiveBoosts();
    return std::ranges::find(boosts, model::eBoost::WIND_MILL) != boosts.end();
}

void TutorialStage_14_BoostFanLevelInternal::OnInit() {
    if (_viewModelWrapper && IsActive()) {
        // The index is set before the showing is asked for, since the showing itself does no more
        // than end.
        _viewModelWrapper->SetForcedWindmillTalonIndex(FORCED_WINDMILL_TALON_INDEX);
        ToShow();
    }
}

void TutorialStage_14_BoostFanLevelInternal::OnShow(Ref<ITutorialPlayer> /*player*/) {
    // There is nothing to wait for, so the showing ends in the same call that began it.
    ToHide();
}

}  // namespace ottra::tutorial
