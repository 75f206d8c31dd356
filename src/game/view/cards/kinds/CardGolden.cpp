/*
 * Skins a golden card from its face alone, with no suit, and runs the frame shadow under it. The
 * frame starts hidden, is switched by each placement, and follows the card's sorting order.
 */
#include "game/view/cards/kinds/CardGolden.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/ISkinManager.h"

namespace ottra::game::view {

void CardGolden::Describe(Schema<CardGolden>& schema) {
    schema.Inherit<CardAnimated>();
    schema.Required("frameShadow", &CardGolden::_frameShadow);
}

void CardGolden::OnAwake() {
    CardAnimated::OnAwake();
    _frameShadow->Object().SetActive(false);
}

void CardGolden::UpdateSuit(model::eCardFace face) {
    _cardFace = face;
    UpdateView();
}

void CardGolden::OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) {
    CardAnimated::OnUpdateView(backMesh, frontMesh, isShirt);
    _skinManager->ApplyShirt(backMesh);
    _skinManager->ApplyGoldenCard(frontMesh, _cardFace);
}

void CardGolden::OnInsertToPlacement(std::optional<model::eCardPlace> place) {
    // An empty place never equals a value, so a card without a place hides its frame too.
    _frameShadow->Object().SetActive(place == model::eCardPlace::GOLD_CARDS_CONTAINER);
}

void CardGolden::SetSortingOrder(int sortingOrder) {
    CardAnimated::SetSortingOrder(sortingOrder);
    // One below the card: at order 10 the frame draws at 9.
    _frameShadow->SetSortingOrder(sortingOrder - 1);
}

}  // namespace ottra::game::view
