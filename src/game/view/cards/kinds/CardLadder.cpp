/*
 * Hides and shows a ladder by colour alone: OnAwake makes it fully transparent white and Show
 * makes it opaque. Its object stays active throughout.
 */
#include "game/view/cards/kinds/CardLadder.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"

namespace ottra::game::view {

void CardLadder::Describe(Schema<CardLadder>& schema) {
    schema.Inherit<CardWithoutAnim>();
    schema.Required("ladder", &CardLadder::_ladder);
}

void CardLadder::OnAwake() {
    CardWithoutAnim::OnAwake();
    SetCol(Color::WHITE.WithAlpha(0));
}

float CardLadder::Show() {
    SetCol(Color::WHITE);
    // There is no fade; the colour is already set on return.
    return 0;
}

Color CardLadder::Col() const {
    return _ladder->GetColor();
}

void CardLadder::SetCol(Color color) {
    _ladder->SetColor(color);
    ShadeLike(color);
}

void CardLadder::SetSortingOrder(int sortingOrder) {
    CardWithoutAnim::SetSortingOrder(sortingOrder);
    _ladder->SetSortingOrder(sortingOrder);
}

}  // namespace ottra::game::view
