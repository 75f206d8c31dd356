/*
 * Keeps the reserve sorted and fanned out. Compare settles the slot that Placement asks for when a
 * card comes without an index, and a card's offset follows from its distance to the top, so the
 * fan is worked out anew as the count changes.
 */
#include "game/view/places/Golden.h"

#include <algorithm>

#include "game/view/cards/ICardKinds.h"
#include "ui/screen/WideCoefManager.h"

namespace ottra::game {

int Golden::Compare(view::ICard& x, view::ICard& y) {
    const auto goldenX = x.To<view::ICardGolden>();
    const auto goldenY = y.To<view::ICardGolden>();
    if (!goldenX || !goldenY || x.Type() != model::eCard::GOLDEN || y.Type() != model::eCard::GOLDEN) {
        return 0;
    }
    const int difference = static_cast<int>(goldenY->CardFace()) - static_cast<int>(goldenX->CardFace());
    return (difference > 0) - (difference < 0);
}

std::optional<int> Golden::GetForcedIndexForInsertingCard(view::ICard& card) const {
    // The first card that is not below the new one: one of equal or higher face, or any card that is not golden.
    const auto& cards = Cards();
    for (int i = 0; i < CardsCount(); ++i) {
        // With faces 3 and 7 held, a 5 passes the 3 (Compare gives 1) and stops at the 7 (-1),
        // slot 1. A card that is not golden compares as 0 and takes the first filled slot.
        if (cards[i] && Compare(*cards[i], card) <= 0) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Golden::GetOffsetByIndex(int index, int totalCards) const {
    const auto bound = DI::Get<IWideCoefManager>();
    const float step = bound ? bound->Interpolate(TALON_CARD_OFFSET_WIDE, TALON_CARD_OFFSET_SQUARE)
                             : WideCoefManager().Interpolate(TALON_CARD_OFFSET_WIDE, TALON_CARD_OFFSET_SQUARE);
    // Of six cards at step 60, the top one stands at 0 and the lowest two share -240.
    return Vec2(step * static_cast<float>(std::max(index + 1 - totalCards, -CARDS_OFFSET_COUNT)), 0);
}

std::optional<Vec2> Golden::GetTopCardPosition() const {
    if (Cards().empty()) {
        return std::nullopt;
    }
    return GetTransform().Position() + *GetOffsetByIndex(CardsCount() - 1, CardsCount());
}

void Golden::OnIsertCard(view::ICard& card) {
    card.SetCardEnable(view::eCardEnable::ENABLE);
}

}  // namespace ottra::game
