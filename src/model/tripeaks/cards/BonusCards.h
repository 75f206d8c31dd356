#pragma once

#include <optional>

#include "model/engine/cards/Card.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Once free, it turns into that many new talon cards.
class ModelTriPeaks::CardsToTalon final : public Card {
public:
    explicit CardsToTalon(IContext& context, int id = UNKNOWN_CARD_ID, bool isBack = false, int cardsCount = 0)
        : Card(context, eCard::CARDS_TO_TALON, id, isBack), _cardsCount(cardsCount) {}

    int CardsCount() const { return _cardsCount; }
    void SetCardsCount(int cardsCount) { _cardsCount = cardsCount; }

    CardViewPtr CreateCardForView() const override;

private:
    bool IsCanAutoTake_w() const override { return true; }
    std::optional<Msg<>> Serialize_w() const override;
    void Deserialize_w(const Msg<>& saved) override;

    int _cardsCount;
};

/// Waits in the talon. When drawn it blows the free cards off the field, and the next card is drawn over it.
class ModelTriPeaks::WindMillCard final : public Card {
public:
    explicit WindMillCard(IContext& context, int id = UNKNOWN_CARD_ID) : Card(context, eCard::WIND_MILL, id, true) {}

    void MoveFromTalonToUsed(Command& command) override;
    CardViewPtr CreateCardForView() const override;
};

}  // namespace ottra::model
