/*
 * Applies a partial pose to a card by passing each member that is present to its own virtual
 * setter.
 */
#include "game/view/cards/ICard.h"

namespace ottra::game::view {

void ICard::SetPosComplex(const sCardPosComplex& pos) {
    if (pos.Pos) {
        SetPos(*pos.Pos);
    }
    if (pos.Rot) {
        SetRot(*pos.Rot);
    }
    if (pos.Scale) {
        SetScale(*pos.Scale);
    }
}

}  // namespace ottra::game::view
