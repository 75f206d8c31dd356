#pragma once

#include "model/engine/deal/CardsRandomizer.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// The last resort: whatever is still unknown about a card is drawn evenly, with no regard for the plan.
class ModelTriPeaks::SimpleStrategy final : public ICardsRandomizerStrategy {
public:
    bool RandomizeCardInTalon(Context& context, Card& card) override { return Randomize(context, card); }
    bool RandomizeCardOnField(Context& context, Card& card) override { return Randomize(context, card); }

private:
    static bool Randomize(Context& context, Card& card);
};

}  // namespace ottra::model
