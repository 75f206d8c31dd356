#include "game/view/places/Field.h"

#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"

namespace ottra::game {

std::optional<Vec2> Field::TryGetCardPos(int id) const {
    const auto pinned = ForcedCardPos(id);
    if (!pinned) {
        return std::nullopt;
    }
    // Not scaled by the field's world scale, unlike the cards' own poses.
    return GetTransform().Position() + pinned->Pos;
}

template <class Better>
std::optional<Vec2> Field::FindExtremeCard(Better isBetter) const {
    std::optional<Vec2> best;
    for (const auto& card : Cards()) {
        if (card && (!best || isBetter(card->Pos().x, best->x))) {
            best = card->Pos();
        }
    }
    return best;
}

std::optional<Vec2> Field::GetTheLeftestCardPosition() const {
    // Despite its name, the card furthest to the right: the finish tape of a scrolling table stands there.
    return FindExtremeCard([](float x, float best) { return x > best; });
}

std::optional<Vec2> Field::GetLeftCardPosition() const {
    return FindExtremeCard([](float x, float best) { return x < best; });
}

std::vector<Ref<view::ICard>> Field::FindCardsByBloodsucker(model::eBloodsucker type) const {
    std::vector<Ref<view::ICard>> found;
    for (const auto& card : Cards()) {
        const auto carrier = card ? card.As<view::ICardBloodsucker>() : Ref<view::ICardBloodsucker>();
        if (carrier && carrier->TryGetBloodsucker(type)) {
            found.push_back(card);
        }
    }
    return found;
}

Ref<view::ICard> Field::FindCardsById(int id) const {
    const auto index = IndexOf(id);
    return index ? Cards()[*index] : nullptr;
}

}  // namespace ottra::game
