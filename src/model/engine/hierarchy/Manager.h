#pragma once

#include <optional>
#include <vector>

#include "model/engine/hierarchy/Card.h"
#include "netmessage/Msg.h"

namespace ottra::model::CardHierarchy {

/// The field's rectangles in layer order. A card is covered when one of a higher layer overlaps it.
class Manager {
public:
    /// Bottom layer first.
    const std::vector<Card>& GetAllCards() const { return _cards; }
    std::optional<Card> GetCard(int cardId) const;
    bool IsCardExists(int cardId) const;

    // These report an id that is not in the list, and then answer as for a card with nothing around it.

    /// 0 is the bottom; -1 for an unknown id.
    int GetCardLayer(int cardId) const;
    /// The lowest of the cards that cover it.
    std::optional<Card> GetSomeCardAbove(int cardId) const;
    bool IsCardsAboveExist(int cardId) const;
    /// Whether it would still be covered without `excludeCard`.
    bool IsCardsAboveExist(int cardId, const Card& excludeCard) const;
    bool IsCardsBelowExist(int cardId) const;
    /// Overlapping or not, bottom first.
    std::vector<Card> GetCardsWithHigherLayer(int cardId) const;

    /// On top of all others.
    void PushCard(const Card& card) { _cards.push_back(card); }
    /// The new card takes the other's layer and lifts it, with everything above, by one.
    void InsertUnder(const Card& newCard, int otherCard);
    void PopCard(int cardId);

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    std::vector<Card>::const_iterator Find(int cardId) const;

    std::vector<Card> _cards;
};

using IManager = const Manager;
using IManagerWritable = Manager;

}  // namespace ottra::model::CardHierarchy
