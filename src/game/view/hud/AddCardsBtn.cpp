/*
 * Slides the button into view while extra cards can be bought and no combo is active, and out of
 * view otherwise. Changes of the left-cards or combo state lead to UpdateState, which works out
 * availability afresh; a click only calls Use on the manager and leaves the view to the next state
 * event.
 */
#include "game/view/hud/AddCardsBtn.h"

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameLeftCardsManager.h"

namespace ottra::game {

void AddCardsBtn::Describe(Schema<AddCardsBtn>& schema) {
    schema.Inherit<PricedButton>();
    schema.Field("transform", &AddCardsBtn::_transform);
    schema.Handler("OnClick", &AddCardsBtn::OnClick);
}

void AddCardsBtn::OnWake() {
    CheckReferences();
    Assert::Check(static_cast<bool>(_transform), "");
    if (_transform) {
        // Starts hidden, so that the first UpdateState can slide it in.
        _transform->SetLocalPosition({_transform->LocalPosition().x, HIDE_OFFSET});
    }
}

void AddCardsBtn::OnStart() {
    _gameLeftCardsManager->OnUpdateState().Subscribe(this, &AddCardsBtn::UpdateState);
    _gameComboManager->OnComboUpdate().Subscribe(this, &AddCardsBtn::UpdateState);
    UpdateState();
}

bool AddCardsBtn::IsAvailable() const {
    return !_gameComboManager->IsComboActive() && _gameLeftCardsManager->IsAvailable();
}

void AddCardsBtn::UpdateState() {
    const bool isAvailable = IsAvailable();
    if (_transform) {
        const float x = _transform->LocalPosition().x;
        // Starts from the current height, so a change in mid-slide turns the button round without
        // a jump.
        _interp.Interpolate(_transform->LocalPosition().y, isAvailable ? 0.0f : HIDE_OFFSET, FADE_TIME,
                            [this, x](float y) { _transform->SetLocalPosition({x, y}); });
    }
    ShowState(isAvailable, _gameLeftCardsManager->FreeCount(), _gameLeftCardsManager->Cost());
}

void AddCardsBtn::OnClick() {
    _gameLeftCardsManager->Use();
}

void AddCardsBtn::Disable() {
    Object().SetActive(false);
    if (_gameLeftCardsManager) {
        _gameLeftCardsManager->OnUpdateState().Unsubscribe(this);
    }
}

}  // namespace ottra::game
