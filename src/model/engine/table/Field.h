#pragma once

#include <memory>
#include <vector>

#include "base/Numbers.h"
#include "model/engine/ModelBase.h"
#include "model/engine/cards/Card.h"
#include "model/engine/hierarchy/Manager.h"

namespace ottra::model {

/// The cards on the table, each with its rectangle in the hierarchy.
class ModelBase::Field {
public:
    /// Where AddCardUnderAnotherCard put its card.
    struct Insertion {
        int layer = -1;
        CardList cardsAbove;  ///< Bottom first; each has moved up by one layer.
    };

    explicit Field(const CardFactory& cardFactory) : _cardFactory(cardFactory) {}

    /// Answers every question about position and cover, by card id.
    const CardHierarchy::Manager& Hierarchy() const { return _hierarchy; }

    /// In the order in which they came onto the field, which is not the layer order. The list is live: do not add or
    /// remove cards while walking it.
    const CardList& AllCards() const { return _cards; }
    int CardsCount() const { return Count(_cards); }

    /// Null if no such card is on the field.
    CardPtr GetCard(int id) const;

    /// The cards of the kind T, in field order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetCards() const {
        return CardsOfKind<T>(_cards);
    }

    /// On top of all others.
    void AddCard(CardPtr card, const CardHierarchy::Card& cardInHierarchy);
    /// Directly beneath `anotherCard`. If that is not on the field, it is reported and nothing is added.
    Insertion AddCardUnderAnotherCard(CardPtr newCard, const CardHierarchy::Card& newCardHierarchy,
                                      const Card& anotherCard);
    /// The rectangle goes with it; read it first if an undo will need it.
    void RemoveCard(const Card& card);

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    bool IsHierarchyInStep() const;

    const CardFactory& _cardFactory;
    CardList _cards;
    CardHierarchy::Manager _hierarchy;
};

}  // namespace ottra::model
