/*
 * Deals a card by walking an ordered list of strategies until one accepts it. The talon, field and
 * custom entry points differ in the pair of member functions and the class filter they hand to
 * Randomize, which runs the shared loop. List order decides who is asked first and who is told
 * afterwards, so saving writes the strategies in that order and loading pushes them back in it.
 */
#include "model/engine/deal/CardsRandomizer.h"

#include "base/Assert.h"
#include "base/Numbers.h"
#include "model/engine/Saving.h"
#include "model/engine/deal/CardsRandomizerFactory.h"

namespace ottra::model {

namespace {

using Strategy = ModelBase::ICardsRandomizerStrategy;

enum class eMsg { STRATEGIES };

}  // namespace

void ModelBase::CardsRandomizer::PushStrategy(std::unique_ptr<Strategy> strategy) {
    _strategies.push_back(std::move(strategy));
}

void ModelBase::CardsRandomizer::RandomizeCardInTalon(Context& context, Card& card) {
    const bool isDealt = Randomize(context, card, &Strategy::RandomizeCardInTalon, &Strategy::OnCardRandomizedInTalon);
    Assert::Check(isDealt, "CardsRandomizer.RandomizeCardInTalon: strategies don't change the card");
}

void ModelBase::CardsRandomizer::RandomizeCardOnField(Context& context, Card& card) {
    const bool isDealt = Randomize(context, card, &Strategy::RandomizeCardOnField, &Strategy::OnCardRandomizedOnFIeld);
    Assert::Check(isDealt, "CardsRandomizer.RandomizeCardOnField: strategies don't change the card");
}

void ModelBase::CardsRandomizer::RandimizeCardInTalonWithCustomStrategy(Context& context, Card& card,
                                                                        const std::type_info& strategyType) {
    // Checked by hand so that the tag is looked up only after a failure, not on every draw.
    if (!Randomize(context, card, &Strategy::RandomizeCardInTalon, &Strategy::OnCardRandomizedInTalon, &strategyType)) {
        Assert::Check(false,
                      "CardsRandomizer.RandimizeCardInTalonWithCustomStrategy: strategies don't change the card, {}",
                      _factory.TagOf(strategyType));
    }
}

bool ModelBase::CardsRandomizer::Randomize(Context& context, Card& card, Ask ask, Tell tell,
                                           const std::type_info* onlyType) {
    for (int asked = 0; asked < Count(_strategies); ++asked) {
        Strategy& strategy = *_strategies[asked];
        // The typeid comparison is exact: a class derived from the requested one is passed over.
        if ((onlyType && typeid(strategy) != *onlyType) || !(strategy.*ask)(context, card)) {
            continue;
        }
        // If strategy 2 accepts, 1 and then 0 are told; 2 itself and those after it are not. The
        // class filter plays no part here, so a strategy it passed over is told too.
        for (int told = asked - 1; told >= 0; --told) {
            (*_strategies[told].*tell)(context, card);
        }
        return true;
    }
    return false;
}

Msg<> ModelBase::CardsRandomizer::Serialize() const {
    Msg<eMsg> msg;
    Arr records = msg.CreateNetArray(eMsg::STRATEGIES);
    for (const auto& strategy : _strategies) {
        records.Add(_factory.Serialize(*strategy));
    }
    return msg;
}

void ModelBase::CardsRandomizer::Deserialize(const Msg<>& saved) {
    _strategies.clear();
    for (const Msg<>& record : RequireMessages(saved.To<eMsg>(), eMsg::STRATEGIES)) {
        PushStrategy(_factory.Deserialize(record));
    }
}

}  // namespace ottra::model
