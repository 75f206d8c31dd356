/*
 * Moves a control group's subscription from one card to the next and, on each card update, shows
 * or hides the group and redraws it if visible.
 */
#include "editor/level/Prop.h"

#include "engine/schema/Schema.h"

namespace ottra::editor::level {

void Prop::Describe(Schema<Prop>&) {}

void Prop::SetCard(CardPtr card) {
    if (_card) {
        _card->OnUpdate().Unsubscribe(this);
    }
    _card = std::move(card);
    if (_card) {
        _card->OnUpdate().Subscribe(this, &Prop::UpdateCardBase);
        UpdateCardBase();
    }
}

void Prop::OnDestroy() {
    // Drops the subscription, so the card cannot call back into a destroyed object.
    SetCard(nullptr);
}

void Prop::UpdateCardBase() {
    const bool isVisible = IsVisible();
    Object().SetActive(isVisible);
    if (isVisible) {
        UpdateCard();
    }
}

}  // namespace ottra::editor::level
