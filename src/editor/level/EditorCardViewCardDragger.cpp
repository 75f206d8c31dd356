/*
 * Applies a drag to one card, rounding the position on its way into the card when a rounding is
 * present.
 */
#include "editor/level/EditorCardView.h"

namespace ottra::editor::level {

// The position is read before the card pointer is moved from, which relies on _pos being declared
// ahead of _card.
EditorCardView::CardDragger::CardDragger(CardPtr card, Ref<ICardDragRounding> rounding)
    : _pos(card->PosX(), card->PosY()), _card(std::move(card)), _rounding(std::move(rounding)) {}

void EditorCardView::CardDragger::SetPos(Vec2 pos) {
    _pos = pos;
    const Vec2 snapped = _rounding ? _rounding->Round(pos) : pos;
    _card->SetPosX(snapped.x);
    _card->SetPosY(snapped.y);
}

}  // namespace ottra::editor::level
