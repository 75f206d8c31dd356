/*
 * Combines the shared card hints with a lesson on drawing from the talon. OnCardMove clears what
 * is on screen and notes that a card reached the used talon; the next OnGameState consumes that
 * note and decides whether the talon lesson is due. The move has to be reported before the state
 * for this to work.
 */
#include "tutorial/stages/level/TutorialStage_02_Talon.h"

namespace ottra::tutorial {

namespace {
// Takes the member by reference so that it is reset too; a second call then does nothing.
void DestroyElement(Ref<IElement>& element) {
    if (element) {
        element->Destroy(false);
    }
    element = nullptr;
}
}  // namespace

void TutorialStage_02_Talon::OnInit() {
    SubscribeLevel();
    _viewModelWrapper->Events().OnGameState.Subscribe(
        this,
        [this](int talonCardCount, int, bool, bool isNextCardExist) { OnGameState(talonCardCount, isNextCardExist); });
    _gameMenuBtn->Disable();
    _endGameBtn->Disable();
    _addCardsBtn->Disable();
    _wildBtn->Disable();
}

void TutorialStage_02_Talon::OnDestroy() {
    UnsubscribeLevel();
    if (_viewModelWrapper) {
        _viewModelWrapper->Events().OnGameState.Unsubscribe(this);
    }
}

void TutorialStage_02_Talon::OnShow(Ref<ITutorialPlayer> player) {
    _player = std::move(player);
    _player->StartRoutine(HintRoutine());
}

void TutorialStage_02_Talon::OnTutorialFindNextCard(const model::ModelBase::CardViewPtr& card,
                                                    const model::CardPos& pos) {
    ShowArrowAt(card, pos, OrangeArrow::eState::BOTTOM);
}

void TutorialStage_02_Talon::OnCardMove(const model::ModelBase::CardViewPtr& /*card*/, model::eCardPlace /*from*/,
                                        model::eCardPlace to) {
    DestroyArrow();
    DestroyTalonLesson();
    if (to == model::eCardPlace::TALON_USED) {
        // The origin is not checked, so a card played from the field sets this as well as one
        // drawn from the talon.
        _isMoveToTalonUsed = true;
    }
}

void TutorialStage_02_Talon::DestroyTalonLesson() {
    DestroyElement(_text);
    DestroyElement(_hand);
    DestroyElement(_back);
}

void TutorialStage_02_Talon::OnGameState(int talonCardCount, bool isNextCardExist) {
    if (!_player || !_isMoveToTalonUsed) {
        return;
    }
    // Cleared before the checks below, so one move is judged by one state only, whatever the
    // outcome.
    _isMoveToTalonUsed = false;
    // With 0 cards in the talon there is nothing to draw, and with a fitting card on the table the
    // arrow is the right hint.
    if (talonCardCount < 1 || isNextCardExist) {
        return;
    }
    DestroyTalonLesson();
    // The talon still has a card here, so the spot is there for as long as the lesson shows.
    _back = _player->CreateBlackAreaObserv(&_talonSpot, eScalePlace::FREE);
    _text = _player->CreateHintTextObserv("HintText_2", &_talonSpot, eScalePlace::UI);
    _hand = _player->CreateAnimatedHandObserv(&_talonSpot, AnimatedHand::eState::RIGHT, eScalePlace::FREE);
    // The elements exist at once but appear after 2 seconds; a card moved before then destroys
    // them unseen.
    for (const Ref<IElement>& element : {_back, _text, _hand}) {
        if (element) {
            element->ShowAfter(TIME_TO_SHOW_TEXT);
        }
    }
}

}  // namespace ottra::tutorial
