#pragma once

#include <optional>
#include <vector>

#include "model/engine/ModelBase.h"
#include "model/engine/hierarchy/Card.h"

namespace ottra::model {

/// Where commands park cards that have left the game, in case an undo wants them back.
///
/// One stack serves all commands: undo runs in exact reverse order, so the top entry is always the caller's own.
class ModelBase::RemovedCardsContainer {
public:
    struct CardWithHierarchy {
        CardPtr card;
        std::optional<CardHierarchy::Card> cardInHierarchy;  ///< Absent for a card that did not lie on the field.
    };

    explicit RemovedCardsContainer(const CardFactory& cardFactory) : _cardFactory(cardFactory) {}

    /// Bottom of the stack first.
    const std::vector<CardWithHierarchy>& Cards() const { return _cards; }

    void Push(CardPtr card, const std::optional<CardHierarchy::Card>& cardHierarchy);
    /// The entry's card is null if the stack was empty.
    CardWithHierarchy Pop();

    /// Takes a card off the field and pushes it with its rectangle.
    void Park(Field& field, CardPtr card);
    /// Pops the top entry and lays its card back on the field, on top of all others. If the entry is not that of a
    /// field card, nothing changes and the answer's card is null.
    CardWithHierarchy Unpark(Field& field);

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    const CardFactory& _cardFactory;
    std::vector<CardWithHierarchy> _cards;
};

}  // namespace ottra::model
