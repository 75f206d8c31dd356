/*
 * Draws a card with a changing face and picks at most one of four arrows by suit colour and
 * direction. UpdateSuit stores the values and asks for a redraw, which sets the pictures and then
 * the arrows. The arrows are also worked out again in each late frame, so they follow a flip or a
 * change of place without a redraw.
 */
#include "game/view/cards/kinds/CardChangeNominal.h"

#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SortingGroup.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/ISkinManager.h"

namespace ottra::game::view {

void CardChangeNominal::Describe(Schema<CardChangeNominal>& schema) {
    schema.Inherit<CardAnimated>();
    schema.Required("redArrowUp", &CardChangeNominal::_redArrowUp);
    schema.Required("blackArrowUp", &CardChangeNominal::_blackArrowUp);
    schema.Required("redArrowDown", &CardChangeNominal::_redArrowDown);
    schema.Required("blackArrowDown", &CardChangeNominal::_blackArrowDown);
}

void CardChangeNominal::UpdateSuit(model::eSuit suit, model::eCardFace face, bool isUp) {
    _suit = suit;
    _cardFace = face;
    _isUp = isUp;
    UpdateView();
}

void CardChangeNominal::OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) {
    CardAnimated::OnUpdateView(backMesh, frontMesh, isShirt);
    _skinManager->ApplyShirt(backMesh);
    _skinManager->ApplyCard(frontMesh, _suit, _cardFace);
    // After the base class's update, because UpdateArrows reads whether the face mesh is active.
    UpdateArrows();
}

void CardChangeNominal::OnInsertToPlacement(std::optional<model::eCardPlace> place) {
    // Only the flag changes here; the next late frame applies it. An empty `place` does not equal
    // TALON_USED, so it lets the arrows show.
    _isHideArrows = place == model::eCardPlace::TALON_USED;
}

void CardChangeNominal::SetSortingOrder(int sortingOrder) {
    CardAnimated::SetSortingOrder(sortingOrder);
    for (const Ref<SortingGroup>& arrow : {_redArrowUp, _blackArrowUp, _redArrowDown, _blackArrowDown}) {
        arrow->SetSortingOrder(sortingOrder + 5);
    }
}

// Switches all four off first, so an arrow from an earlier suit or direction cannot linger.
void CardChangeNominal::UpdateArrows() {
    for (const Ref<SortingGroup>& arrow : {_redArrowUp, _blackArrowUp, _redArrowDown, _blackArrowDown}) {
        arrow->Object().SetActive(false);
    }
    // The face mesh's object is switched on exactly while the face shows.
    if (!FrontMesh().Object().IsActiveSelf() || _isHideArrows) {
        return;
    }
    // A suit other than these two counts as black, UNKNOWN included. A HEART stepping up gets
    // `_redArrowUp`, and stepping down `_redArrowDown`.
    const bool isRed = _suit == model::eSuit::HEART || _suit == model::eSuit::DIAMOND;
    const Ref<SortingGroup>& shown =
        _isUp ? (isRed ? _redArrowUp : _blackArrowUp) : (isRed ? _redArrowDown : _blackArrowDown);
    shown->Object().SetActive(true);
}

}  // namespace ottra::game::view
