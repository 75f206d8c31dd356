/*
 * Skins a card that carries two suit and face pairs. UpdateSuit stores all four values before it
 * asks for a redraw, because OnUpdateView reads them from the fields.
 */
#include "game/view/cards/kinds/CardDoubleNominal.h"

#include "game/view/cards/ISkinManager.h"

namespace ottra::game::view {

std::optional<float> CardDoubleNominal::GetPlacementScaleMul(model::eCardPlace place) const {
    if (place == model::eCardPlace::FIELD) {
        return FIELD_SCALE_MUL;
    }
    // No multiplier from this card anywhere but on the field.
    return std::nullopt;
}

void CardDoubleNominal::UpdateSuit(model::eSuit suit1, model::eCardFace face1, model::eSuit suit2,
                                   model::eCardFace face2) {
    _suit1 = suit1;
    _cardFace1 = face1;
    _suit2 = suit2;
    _cardFace2 = face2;
    UpdateView();
}

void CardDoubleNominal::OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) {
    CardAnimated::OnUpdateView(backMesh, frontMesh, isShirt);
    // Follows the base's update, so the double skins are applied last.
    _skinManager->ApplyDoubleShirt(backMesh);
    _skinManager->ApplyDoubleCard(frontMesh, _cardFace1, _suit1, _cardFace2, _suit2);
}

}  // namespace ottra::game::view
