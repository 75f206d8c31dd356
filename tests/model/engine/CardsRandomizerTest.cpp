/*
 * Checks the order in which randomizer strategies are asked about a card and told of the outcome,
 * and the short memory of generated faces. The test strategies write to the toy model's journal,
 * "?" when asked and "!" when told, so one list of lines shows the whole exchange.
 */
#include <gmock/gmock.h>

#include "model/engine/ToyModel.h"
#include "model/tripeaks/cards/PlayingCards.h"
#include "support/LogCapture.h"

namespace ottra::model {

namespace {

using test::ToyModel;
using namespace testing;

/// Takes talon cards if its name is a capital, and never field cards.
template <char NAME>
struct Strategy final : ModelBase::ICardsRandomizerStrategy {
    bool RandomizeCardInTalon(ModelBase::Context& context, ModelBase::Card&) override {
        ToyModel::Write(context, {NAME, '?'});
        // Capitals come before small letters in ASCII, so 'C' and 'D' accept while 'a' and 'b'
        // refuse.
        return NAME <= 'Z';
    }
    bool RandomizeCardOnField(ModelBase::Context&, ModelBase::Card&) override { return false; }
    void OnCardRandomizedInTalon(ModelBase::Context& context, ModelBase::Card&) override {
        ToyModel::Write(context, {NAME, '!'});
    }
};

TEST(CardsRandomizer, TheFirstStrategyToAcceptWinsAndThoseBeforeItAreTold) {
    test::LogCapture log;
    ToyModel model;
    auto& context = model.Start();
    auto& randomizer = context.CardsRandomizer();
    randomizer.PushStrategy(std::make_unique<Strategy<'a'>>());
    randomizer.PushStrategy(std::make_unique<Strategy<'b'>>());
    randomizer.PushStrategy(std::make_unique<Strategy<'C'>>());
    randomizer.PushStrategy(std::make_unique<Strategy<'D'>>());
    ModelTriPeaks::NormalCard card(context);

    randomizer.RandomizeCardInTalon(context, card);
    // Strategies are asked in the order they were pushed until C accepts, so D is not reached.
    // Those that refused are then told in reverse order.
    EXPECT_THAT(model.TakeJournal(), ElementsAre("a?", "b?", "C?", "b!", "a!"));
    // Naming D skips the asking of the others, yet all those before it are still told.
    randomizer.RandimizeCardInTalonWithCustomStrategy<Strategy<'D'>>(context, card);
    EXPECT_THAT(model.TakeJournal(), ElementsAre("D?", "C!", "b!", "a!"));
    randomizer.RandomizeCardOnField(context, card);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("RandomizeCardOnField: strategies don't change the card")));
}

TEST(LastGeneratedCards, ForgetsTheOldestFace) {
    using enum eCardFace;
    ModelBase::LastGeneratedCards recent(3);
    for (const eCardFace face : {_A, _2, _3, _2}) {
        recent.PushCard(face);
    }
    // The fourth push exceeds the capacity of 3 and drops the ace; a repeated face keeps both its
    // places.
    EXPECT_THAT(recent.Cards(), ElementsAre(_2, _3, _2));
    EXPECT_EQ(recent.GetCardsCount(_2), 2);
}

}  // namespace

}  // namespace ottra::model
