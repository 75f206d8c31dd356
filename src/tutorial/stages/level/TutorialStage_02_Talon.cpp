#include "tutorial/stages/level/TutorialStage_02_Talon.h"

#include "tutorial/stages/TablePoints.h"

namespace ottra::tutorial {

namespace {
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
    _isMoveToTalonUsed = false;
    if (talonCardCount < 1 || isNextCardExist) {
        return;
    }
    DestroyTalonLesson();
    const std::optional<Vec2> top = TableToUI(*_coordConverter, _talon->GetTopCardPosition());
    _back = _player->CreateBlackArea(top, eScalePlace::FREE);
    _text = _player->CreateHintText("HintText_2", top, eScalePlace::UI);
    _hand = _player->CreateAnimatedHand(top.value_or(Vec2()), AnimatedHand::eState::RIGHT, eScalePlace::FREE);
    for (const Ref<IElement>& element : {_back, _text, _hand}) {
        if (element) {
            element->ShowAfter(TIME_TO_SHOW_TEXT);
        }
    }
}

}  // namespace ottra::tutorial
