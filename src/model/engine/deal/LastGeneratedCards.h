#pragma once

#include <vector>

#include "model/engine/ModelBase.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

/// The faces dealt most recently, which the deal tries not to repeat.
class ModelBase::LastGeneratedCards {
public:
    explicit LastGeneratedCards(int maxItemsCount) : _maxItemsCount(maxItemsCount) {}

    /// Oldest first.
    const std::vector<eCardFace>& Cards() const { return _cards; }
    int GetCardsCount(eCardFace card) const;

    /// Forgets the oldest face when the list is full.
    void PushCard(eCardFace card);

    Msg<> Serialize() const;
    /// Throws BadSave.
    void Deserialize(const Msg<>& saved);

private:
    int _maxItemsCount;
    std::vector<eCardFace> _cards;
};

}  // namespace ottra::model
