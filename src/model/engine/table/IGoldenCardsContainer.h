#pragma once

#include "model/engine/ModelBase.h"

namespace ottra::model {

/// The reserve: cards that the player may lay on the used pile at any time. The game supplies it.
class ModelBase::IGoldenCardsContainer {
public:
    virtual ~IGoldenCardsContainer() = default;

    virtual CardList Cards() const = 0;

    virtual void PushCard(CardPtr card) = 0;
    /// Null if the reserve holds no such card.
    virtual CardPtr PopCard(int cardId) = 0;

    virtual Msg<> Serialize() const = 0;
    /// Throws BadSave.
    virtual void Deserialize(const Msg<>& saved) = 0;
};

}  // namespace ottra::model
