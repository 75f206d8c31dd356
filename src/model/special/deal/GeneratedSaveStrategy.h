#pragma once

#include <optional>

#include "base/OrderedMap.h"
#include "model/engine/cards/FaceSuitList.h"
#include "model/engine/deal/CardsRandomizer.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Remembers the faces that the other strategies deal, and deals the same again if a card of that id ever asks.
class ModelTriPeaks::GeneratedSaveStrategy final : public ICardsRandomizerStrategy {
public:
    bool RandomizeCardInTalon(Context& /*context*/, Card& card) override { return TryPushDataToCardFromDict(card); }
    bool RandomizeCardOnField(Context& /*context*/, Card& card) override { return TryPushDataToCardFromDict(card); }
    void OnCardRandomizedInTalon(Context& /*context*/, Card& card) override { TryToPushCardToDict(card); }
    void OnCardRandomizedOnFIeld(Context& /*context*/, Card& card) override { TryToPushCardToDict(card); }

    std::optional<Msg<>> Serialize() const override;
    void Deserialize(const Msg<>& saved) override;

private:
    struct Record {
        eCard cardType;
        FaceSuit first;                  ///< A golden card's suit is UNKNOWN.
        std::optional<FaceSuit> second;  ///< Only a double card has one.
    };

    bool TryPushDataToCardFromDict(Card& card) const;
    void TryToPushCardToDict(const Card& card);

    OrderedMap<int, Record> _cards;  ///< By card id.
};

}  // namespace ottra::model
