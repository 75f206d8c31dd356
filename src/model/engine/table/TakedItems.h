#pragma once

#include "model/engine/ModelBase.h"

namespace ottra::model {

/// A stack for item cards that the player has collected. TriPeaks parks its items with the removed cards instead.
class ModelBase::TakedItems {
public:
    explicit TakedItems(const CardFactory& cardFactory) : _cardFactory(cardFactory) {}

    /// Oldest first.
    const CardList& Cards() const { return _cards; }

    void Push(CardPtr card);
    /// Null if there is none.
    CardPtr Pop();

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    const CardFactory& _cardFactory;
    CardList _cards;
};

}  // namespace ottra::model
