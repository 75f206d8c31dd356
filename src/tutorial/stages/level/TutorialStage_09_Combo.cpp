/*
 * Guides the player through a first combo, from an introduction to the pointers that follow. An
 * active combo calls ToShow, and OnShow takes over the undo and end-combo buttons and starts the
 * introduction. From then on, model events replace the contents of _elements, the one list of what
 * is on screen, and a completed combo hides the lesson. _player doubles as the sign that the
 * lesson is showing: the model's handlers do nothing while it is null.
 */
#include "tutorial/stages/level/TutorialStage_09_Combo.h"

#include "engine/input/Input.h"
#include "tutorial/player/Container.h"
#include "tutorial/stages/TablePoints.h"

namespace ottra::tutorial {

void TutorialStage_09_Combo::OnDeactivateDependency() {
    // Level 4 still loses both; level 5, where the lesson runs, keeps them.
    if (CurrentLevel() <= LAST_LEVEL_WITHOUT_COMBO) {
        _gameComboManager->Disable();
        _pearlsPanel->Disable();
    }
}

void TutorialStage_09_Combo::OnInit() {
    const auto& events = _viewModelWrapper->Events();
    events.OnCardMove.Subscribe(this, [this] { OnCardMove(); });
    events.OnTutorialFindNextCard.Subscribe(
        this, [this](const model::ModelBase::CardViewPtr& card, const model::CardPos& pos) {
            OnTutorialFindNextCard(card, pos);
        });
    events.OnGameState.Subscribe(this, [this](int, int, bool, bool isNextCardExist) { OnGameState(isNextCardExist); });
    _gameComboManager->OnComboUpdate().Subscribe(this, [this] { OnComboUpdate(); });
    _gameComboManager->OnCompleteCombo().Subscribe(this, [this] { OnCompleteCombo(); });
}

void TutorialStage_09_Combo::OnDestroy() {
    if (_viewModelWrapper) {
        const auto& events = _viewModelWrapper->Events();
        events.OnCardMove.Unsubscribe(this);
        events.OnTutorialFindNextCard.Unsubscribe(this);
        events.OnGameState.Unsubscribe(this);
    }
    // Checked apart from the wrapper, so that one of them being absent does not leave
    // subscriptions on the other.
    if (_gameComboManager) {
        _gameComboManager->OnComboUpdate().Unsubscribe(this);
        _gameComboManager->OnCompleteCombo().Unsubscribe(this);
    }
}

void TutorialStage_09_Combo::OnComboUpdate() {
    // Updates go on arriving during a run; the test of _player keeps them from asking for a second
    // showing.
    if (_gameComboManager->IsComboActive() && !_player) {
        ToShow();
    }
}

void TutorialStage_09_Combo::OnShow(Ref<ITutorialPlayer> player) {
    _player = std::move(player);
    _undoBtn->SetClickHandler([this] { OnUndoButtonClick(); });
    _endComboButton->SetClickHandler([this] { OnEndComboButtonClick(); });
    _gameMenuBtn->Disable();
    _player->StartRoutine(Introduce());
}

Routine TutorialStage_09_Combo::Introduce() {
    // This second and the 2 seconds in CloseIntroduction add up: no press can close the
    // introduction sooner than 3 seconds after the lesson is shown.
    co_await LockedWait(LOCKER, INTRO_DELAY);
    Introduction();
}

void TutorialStage_09_Combo::Introduction() {
    const Vec2 combo = _comboUIPanel->Pos();
    const Vec2 pearls = _pearlsPanel->Pos();
    Add(_player->CreateBlackArea(combo, eScalePlace::FREE));
    Add(_player->CreateHintText("HintText_9_1_Combo", combo, eScalePlace::FREE));
    Add(_player->CreateHintText("HintText_9_1_Pearls", pearls, eScalePlace::FREE));
    const Ref<IElement> container = _player->CreateContainer(pearls, eScalePlace::FREE);
    Add(container);
    // The container may be null or of another kind; the introduction then goes on without the copy
    // of the pearls panel.
    if (const Ref<IContainer> place = container ? container->To<IContainer>() : nullptr) {
        _pearlsPanel->CloneTo(place->Transform());
    }
    _player->StartRoutine(CloseIntroduction());
}

Routine TutorialStage_09_Combo::CloseIntroduction() {
    co_await LockedWait(LOCKER, INTRO_LOCK_TIME);
    while (!Input::WasMousePressed()) {
        co_await NextFrame{};
    }
    ClearElements();
}

void TutorialStage_09_Combo::OnCardMove() {
    if (_player) {
        ClearElements();
    }
}

void TutorialStage_09_Combo::OnTutorialFindNextCard(const model::ModelBase::CardViewPtr& card,
                                                    const model::CardPos& pos) {
    if (!_player) {
        return;
    }
    // The old pointer goes first, so that repeated answers from the model do not pile up arrows
    // and texts.
    ClearElements();
    Add(_player->CreateHintText("HintText_9_2", std::nullopt, eScalePlace::UI));
    // The marker behind the arrow reads _pointedCard whenever it is asked for its place, so the
    // card is stored before the arrow is created.
    _pointedCard = {card->Id(), pos};
    Add(_player->CreateOrangeArrowObserv(&_pointedCardSpot, OrangeArrow::eState::BOTTOM, eScalePlace::FIELD));
    ShowElementsLate();
}

void TutorialStage_09_Combo::OnGameState(bool isNextCardExist) {
    if (!_player) {
        return;
    }
    // Stored before the early return, because both button handlers choose by it later.
    _isNextCardExist = isNextCardExist;
    if (isNextCardExist) {
        return;
    }
    ClearElements();
    // An empty talon has no card to follow and _talonSpot would give the origin, so the other
    // branch uses fixed elements: a black area without a point, and text and hand at the origin.
    if (_talon->GetTopCardPosition()) {
        Add(_player->CreateBlackAreaObserv(&_talonSpot, eScalePlace::FREE));
        Add(_player->CreateHintTextObserv("HintText_9_3", &_talonSpot, eScalePlace::FREE));
        Add(_player->CreateAnimatedHandObserv(&_talonSpot, AnimatedHand::eState::RIGHT, eScalePlace::FREE));
    } else {
        Add(_player->CreateBlackArea(std::nullopt, eScalePlace::FREE));
        Add(_player->CreateHintText("HintText_9_3", Vec2(), eScalePlace::FREE));
        Add(_player->CreateAnimatedHand(Vec2(), AnimatedHand::eState::RIGHT, eScalePlace::FREE));
    }
    ShowElementsLate();
}

void TutorialStage_09_Combo::ShowElementsLate() {
    for (const Ref<IElement>& element : _elements) {
        if (element) {
            element->ShowAfter(TIME_TO_SHOW_TEXT);
        }
    }
    // The lock lasts 1 second and the elements appear after 0.5, so the player sees the new
    // pointer for about half a second before input opens.
    _player->StartRoutine(LockedWait(LOCKER, POINTER_LOCK_TIME));
}

void TutorialStage_09_Combo::OnUndoButtonClick() {
    // During the lesson a press on undo asks for a hint in place of an undo. When no card fits it
    // does nothing, as the talon pointer is already up.
    if (_isNextCardExist) {
        _viewModelWrapper->TutorialFindCardForNextUse();
    }
}

void TutorialStage_09_Combo::OnEndComboButtonClick() {
    // While a card still fits, the press brings a hint and the run goes on; once none does, the
    // player may end it.
    if (_isNextCardExist) {
        _viewModelWrapper->TutorialFindCardForNextUse();
    } else {
        _endComboButton->Click();
    }
}

void TutorialStage_09_Combo::OnCompleteCombo() {
    if (_player) {
        ToHide();
    }
}

void TutorialStage_09_Combo::OnHide() {
    // Dropping the player silences the model's handlers, and the lines below return the three
    // buttons that OnShow took over.
    _player = nullptr;
    _undoBtn->SetClickHandler(nullptr);
    _endComboButton->SetClickHandler(nullptr);
    _gameMenuBtn->Enable();
}

// Null elements are dropped here, so callers can pass on whatever the player returns.
void TutorialStage_09_Combo::Add(Ref<IElement> element) {
    if (element) {
        _elements.push_back(std::move(element));
    }
}

void TutorialStage_09_Combo::ClearElements() {
    for (const Ref<IElement>& element : _elements) {
        if (element) {
            element->Destroy(false);
        }
    }
    // Emptied so that the next call does not destroy the same elements again.
    _elements.clear();
}

}  // namespace ottra::tutorial
