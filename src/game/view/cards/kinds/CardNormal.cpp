/*
 * Stores a suit and a face, then redraws. OnUpdateView reads both fields, so they must be set
 * before UpdateView is called.
 */
#include "game/view/cards/kinds/CardNormal.h"

#include "game/view/cards/ISkinManager.h"

namespace ottra::game::view {

void CardNormal::UpdateSuit(model::eSuit suit, model::eCardFace face) {
    _suit = suit;
    _cardFace = face;
    UpdateView();
}

void CardNormal::OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) {
    CardAnimated::OnUpdateView(backMesh, frontMesh, isShirt);
    _skinManager->ApplyShirt(backMesh);
    _skinManager->ApplyCard(frontMesh, _suit, _cardFace);
}

}  // namespace ottra::game::view
