#include "tutorial/stages/level/TutorialStage_03_Undo.h"

#include "engine/input/Input.h"

namespace ottra::tutorial {

bool TutorialStage_03_Undo::IsUndoLevel() const {
    const int level = CurrentLevel();
    return level == 2 || level == 5;
}

bool TutorialStage_03_Undo::IsOwnActiveCondition() const {
    const int level = CurrentLevel();
    return (level == 5 && GetTutorialPassCount(eTutotrial::TUTORIAL_9_COMBO) == 0) ||
           (PassCount() <= MAX_PASSES && level > 1);
}

void TutorialStage_03_Undo::OnInit() {
    const auto& events = _viewModelWrapper->Events();
    events.OnTurnStart.Subscribe(this, [this](bool isUndo) {
        if (isUndo && IsBusy() && IsUndoLevel()) {
            ToHide();
        }
    });
    events.OnCardTakenMissed.Subscribe(this, [this] { ToShow(); });
}

void TutorialStage_03_Undo::OnDestroy() {
    if (_viewModelWrapper) {
        _viewModelWrapper->Events().OnTurnStart.Unsubscribe(this);
        _viewModelWrapper->Events().OnCardTakenMissed.Unsubscribe(this);
    }
}

void TutorialStage_03_Undo::OnShow(Ref<ITutorialPlayer> player) {
    player->CreateBlackAreaObserv(&_undoSpot, eScalePlace::FREE);
    player->CreateHintTextObserv("HintText_3", &_undoSpot, eScalePlace::FREE);
    player->CreateAnimatedHandObserv(&_undoSpot, AnimatedHand::eState::RIGHT, eScalePlace::FREE);
    if (IsUndoLevel()) {
        player->CreateLockAreaObserv(
            &_undoSpot, _undoBtn->Size() * static_cast<float>(BUTTON_SCALE), nullptr, [this] { OnLockAreaClick(); },
            eScalePlace::FREE);
    } else {
        player->StartRoutine(CloseOnTap());
    }
}

void TutorialStage_03_Undo::OnLockAreaClick() {
    _undoBtn->Click();
    // An undo that could not be made (nothing to take back, or no coins for it) must not keep the table locked.
    if (IsBusy()) {
        ToHide();
    }
}

Routine TutorialStage_03_Undo::CloseOnTap() {
    // The tap that drew the card may still be down in this frame; it is not the answer to the lesson.
    co_await NextFrame{};
    while (true) {
        if (Input::WasMousePressed()) {
            ToHide();
        }
        co_await NextFrame{};
    }
}

}  // namespace ottra::tutorial
