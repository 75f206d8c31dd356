/*
 * Runs four short lessons of the level scene, each waiting for one event and then explaining one
 * thing. OnInit subscribes with the stage itself as the key, the event calls ToShow, and OnShow
 * builds the hint with the player it is given; OnDestroy takes the subscription back. The
 * wild-card lesson ends when its lock area is clicked, the others through TapToClose.
 */
#include "tutorial/stages/level/LevelRuleStages.h"

#include "tutorial/stages/TablePoints.h"

namespace ottra::tutorial {

void TutorialStage_10_Joker::OnDeactivateDependency() {
    // The limit is 5, so level 5 loses the button while level 6, where the lesson runs, keeps it.
    if (CurrentLevel() <= LAST_LEVEL_WITHOUT_WILD) {
        _wildBtn->Disable();
    }
}

void TutorialStage_10_Joker::OnInit() {
    _gameMediator->OnLevelStartComplete().Subscribe(this, [this] { ToShow(); });
}

void TutorialStage_10_Joker::OnDestroy() {
    if (_gameMediator) {
        _gameMediator->OnLevelStartComplete().Unsubscribe(this);
    }
}

void TutorialStage_10_Joker::OnShow(Ref<ITutorialPlayer> player) {
    player->CreateBlackAreaObserv(&_wildSpot, eScalePlace::FREE);
    player->CreateHintText("HintText_10", std::nullopt, eScalePlace::FREE);
    player->CreateAnimatedHandObserv(&_wildSpot, AnimatedHand::eState::LEFT, eScalePlace::FREE);
    player->CreateLockAreaObserv(
        &_wildSpot, _wildBtn->Size(), nullptr, [this] { OnLockAreaClick(); }, eScalePlace::FREE);
}

void TutorialStage_10_Joker::OnLockAreaClick() {
    // The click reaches the lock area laid over the button, so it has to be handed on here.
    _wildBtn->Click();
    ToHide();
}

void TutorialStage_11_JokerInPile::OnInit() {
    _viewModelWrapper->Events().OnWildInUsedTalon.Subscribe(this, [this] { ToShow(); });
}

void TutorialStage_11_JokerInPile::OnDestroy() {
    if (_viewModelWrapper) {
        _viewModelWrapper->Events().OnWildInUsedTalon.Unsubscribe(this);
    }
}

void TutorialStage_11_JokerInPile::OnShow(Ref<ITutorialPlayer> player) {
    player->CreateHintText("HintText_11", std::nullopt, eScalePlace::UI);
    player->StartRoutine(TapToClose(CLOSE_DELAY));
}

void TutorialStage_12_GoldenCards::OnInit() {
    _viewModelWrapper->Events().OnCardMove.Subscribe(
        this,
        [this](const model::ModelBase::CardViewPtr& card, model::eCardPlace from, model::eCardPlace to, const auto&) {
            // Both ends of the move and the card type must match: a golden card going back from
            // the container to the field does not start the lesson.
            if (from == model::eCardPlace::FIELD && to == model::eCardPlace::GOLD_CARDS_CONTAINER &&
                card->CardType() == model::eCard::GOLDEN) {
                ToShow();
            }
        });
}

void TutorialStage_12_GoldenCards::OnDestroy() {
    if (_viewModelWrapper) {
        _viewModelWrapper->Events().OnCardMove.Unsubscribe(this);
    }
}

void TutorialStage_12_GoldenCards::OnShow(Ref<ITutorialPlayer> player) {
    player->StartRoutine(Explain(player));
}

// The routine outlives OnShow, so it takes the player by value and holds its own reference across
// the waits.
Routine TutorialStage_12_GoldenCards::Explain(Ref<ITutorialPlayer> player) {
    co_await LockedWait(LOCKER, LOCK_TIME);
    // Until the reserve reports a top card, _topSpot falls back to the origin and the highlight
    // would sit there. The loop therefore waits at least one frame, and then until a position
    // exists.
    do {
        co_await NextFrame{};
    } while (!_golden->GetTopCardPosition());
    player->CreateBlackAreaObserv(&_topSpot, eScalePlace::FREE);
    player->CreateHintText("HintText_12", std::nullopt, eScalePlace::FREE);
    co_await TapToClose(CLOSE_DELAY, LOCKER);
}

void TutorialStage_15_ScrollTable::OnInit() {
    _gameMediator->OnLevelStartComplete().Subscribe(this, [this] { ToShow(); });
}

void TutorialStage_15_ScrollTable::OnDestroy() {
    if (_gameMediator) {
        _gameMediator->OnLevelStartComplete().Unsubscribe(this);
    }
}

void TutorialStage_15_ScrollTable::OnShow(Ref<ITutorialPlayer> player) {
    // The card is followed, so that the hint stays on it when the screen turns. Without a card on the table the hint
    // stands where its template puts it.
    if (_field->GetLeftCardPosition()) {
        player->CreateHintTextObserv("HintText_15", &_leftCardSpot, eScalePlace::FREE);
    } else {
        player->CreateHintText("HintText_15", std::nullopt, eScalePlace::FREE);
    }
    player->StartRoutine(TapToClose(CLOSE_DELAY));
}

}  // namespace ottra::tutorial
