/*
 * Times the arrow that hints at a next card and keeps at most one on screen. HintRoutine counts
 * down while the table is still, then asks the view model for a card; the find event passes the
 * card on, and ShowArrowAt draws the arrow. The arrow and the countdown are shared: a standing
 * arrow holds the countdown at its full length, and a change of resolution removes the arrow and
 * sets the countdown to zero.
 */
#include "tutorial/stages/level/CardHintStage.h"

#include "engine/Time.h"
#include "tutorial/stages/TablePoints.h"
#include "ui/screen/ResolutionManager.h"

namespace ottra::tutorial {

void CardHintStage::SubscribeLevel() {
    // The mediator and the view model must be present when this is called, as neither is tested;
    // only the resolution manager may be missing.
    _gameMediator->OnLevelStartComplete().Subscribe(this, [this] { ToShow(); });
    _gameMediator->OnLevelComplete().Subscribe(this, [this] { ToHide(); });
    const auto& events = _viewModelWrapper->Events();
    events.OnCardMove.Subscribe(this, [this](const model::ModelBase::CardViewPtr& card, model::eCardPlace from,
                                             model::eCardPlace to, const auto&) { OnCardMove(card, from, to); });
    events.OnTutorialFindNextCard.Subscribe(
        this, [this](const model::ModelBase::CardViewPtr& card, const model::CardPos& pos) {
            OnTutorialFindNextCard(card, pos);
        });
    if (const Ref<IResolutionManager>& resolution = ResolutionManager::Inst()) {
        resolution->OnResolutionChange().Subscribe(this, [this] { OnResolutionChange(); });
    }
}

void CardHintStage::UnsubscribeLevel() {
    if (_gameMediator) {
        _gameMediator->OnLevelStartComplete().Unsubscribe(this);
        _gameMediator->OnLevelComplete().Unsubscribe(this);
    }
    if (_viewModelWrapper) {
        _viewModelWrapper->Events().OnCardMove.Unsubscribe(this);
        _viewModelWrapper->Events().OnTutorialFindNextCard.Unsubscribe(this);
    }
    if (const Ref<IResolutionManager>& resolution = ResolutionManager::Inst()) {
        resolution->OnResolutionChange().Unsubscribe(this);
    }
}

Routine CardHintStage::HintRoutine() {
    while (true) {
        while (_timeToShowArrow > 0 || _arrow) {
            _timeToShowArrow -= Time::Delta();
            // A busy table or a standing arrow restarts the countdown, so the full time has to
            // pass in stillness after either ends.
            if (_viewModelWrapper->IsBusy() || _arrow) {
                _timeToShowArrow = TIME_TO_SHOW_HINT;
            }
            co_await NextFrame{};
        }
        // The countdown may end at a bad moment, so the request also waits until the table is
        // still and the hint is not held back.
        while (_viewModelWrapper->IsBusy() || IsHintHeldBack()) {
            co_await NextFrame{};
        }
        // Reset before the request, so that if no arrow comes of it the next request waits the
        // full time again.
        _timeToShowArrow = TIME_TO_SHOW_HINT;
        _viewModelWrapper->TutorialFindCardForNextUse();
        co_await NextFrame{};
    }
}

void CardHintStage::ShowArrowAt(const model::ModelBase::CardViewPtr& card, const model::CardPos& pos,
                                OrangeArrow::eState state) {
    if (!_player) {
        return;
    }
    // The old arrow goes first, since the assignment below would drop the only reference to it
    // held here.
    DestroyArrow();
    const Vec2 at = FieldCardToUI(*_coordConverter, _field.Value().Get(), card->Id(), pos);
    _arrow = _player->CreateOrangeArrow(at, state, eScalePlace::FIELD);
}

void CardHintStage::DestroyArrow() {
    if (_arrow) {
        _arrow->Destroy(false);
    }
    _arrow = nullptr;
}

void CardHintStage::OnResolutionChange() {
    if (_arrow) {
        // The next arrow comes as soon as the table is still again.
        _arrow->Destroy(true);
        _arrow = nullptr;
        // Without this the countdown would still stand near its full length, where the removed
        // arrow had held it.
        _timeToShowArrow = 0;
    }
}

}  // namespace ottra::tutorial
