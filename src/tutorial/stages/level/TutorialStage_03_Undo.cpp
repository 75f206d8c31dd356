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
    // While the drawn card is still on its way there is nothing to take back yet; a press then would pay for an
    // undo that never comes. The lesson stays until a press that can undo.
    if (!_undoManager || !_undoManager->IsAvailable()) {
        return;
    }
    _undoBtn->Click();
    // The undo ends the showing as its turn starts. Without the coins for it only the shop came up: the lesson lets
    // go of the table rather than hold it until the player pays.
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
