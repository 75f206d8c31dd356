#pragma once

#include <vector>

#include "base/Numbers.h"
#include "model/engine/ModelBase.h"

namespace ottra::model {

/// The two piles beside the field: the talon that the player draws from, and the used pile whose top card is played.
/// Both are listed, and indexed, from the bottom. An empty pile answers null.
class ModelBase::Talon {
public:
    explicit Talon(const CardFactory& cardFactory) : _cardFactory(cardFactory) {}

    const CardList& TalonCards() const { return _talon; }
    bool IsCardsInTalonExist() const { return !_talon.empty(); }
    int GetCardsCountInTalon() const { return Count(_talon); }
    int TalonLength() const { return GetCardsCountInTalon(); }
    /// Snapshots of the talon, without the used pile.
    std::vector<CardViewPtr> GetStateForView() const;

    void PushToTalon(CardPtr card);
    CardPtr PopFromTalon();
    /// `index` runs from 0, the bottom, to TalonLength, the new top.
    void Insert(CardPtr card, int index);
    /// `index` must be that of a card.
    CardPtr Remove(int index);

    const CardList& UsedCards() const { return _used; }
    CardPtr LastUsedCard() const;
    void PushToUsed(CardPtr card);
    CardPtr PopFromUsed();

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    const CardFactory& _cardFactory;
    CardList _talon;
    CardList _used;
};

}  // namespace ottra::model
