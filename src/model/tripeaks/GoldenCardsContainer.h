#pragma once

#include "model/engine/table/IGoldenCardsContainer.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// The golden cards that the player holds, oldest first. Any other kind is reported and refused.
class ModelTriPeaks::GoldenCardsContainer final : public IGoldenCardsContainer {
public:
    explicit GoldenCardsContainer(const CardFactory& cardFactory) : _cardFactory(cardFactory) {}

    CardList Cards() const override { return _cards; }
    void PushCard(CardPtr card) override;
    CardPtr PopCard(int cardId) override;

    Msg<> Serialize() const override;
    void Deserialize(const Msg<>& saved) override;

private:
    const CardFactory& _cardFactory;
    CardList _cards;
};

}  // namespace ottra::model
