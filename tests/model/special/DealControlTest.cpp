#include <fmt/format.h>
#include <gmock/gmock.h>

#include "model/engine/Context.h"
#include "model/special/boosts/BoostWildAdditionalCardsGenerator.h"
#include "support/TestTable.h"

namespace ottra::model {
namespace {

using test::TestTable;
using namespace testing;

/// The face that the card under the 8C gets once the 8C is played on a 7H, with the current chain planned at
/// `planned` cards and no other card open.
eCardFace TurnedFace(uint32_t seed, int planned) {
    TestTable table(seed);
    table.start.queueOfChains = QueueOfChains{planned, 1};
    table.start.isCanChangeChain = false;
    table.start.maxEmptyChains = 100;
    table.Add("?", 0);
    table.Add("8C", 0, 50);
    table.Deal("7H");
    table.Tap("8C");
    return table.Context().Field().AllCards().front()->CardFaces().front();
}

TEST(DealControl, ATurnedCardEndsTheChainWhenThePlanSaysSoAndCarriesItOnOtherwise) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_THAT(TurnedFace(seed, 1), Not(AnyOf(eCardFace::_7, eCardFace::_9))) << "One card was planned";
        EXPECT_THAT(TurnedFace(seed, 3), AnyOf(eCardFace::_7, eCardFace::_9)) << "Two more are due";
    }
}

TEST(DealControl, AFixedFaceIsKeptAndOnlyItsSuitIsDealtWithOrWithoutAPlan) {
    for (const bool isPlanned : {false, true}) {
        TestTable table;
        if (isPlanned) {
            table.start.queueOfChains = QueueOfChains{2, 2};
        }
        table.Add("?", 0).Normal().SetFace(eCardFace::_Q);
        table.Add("8C", 0, 50);
        table.Deal("7H");
        table.Tap("8C");
        const auto dealt = table.Context().Field().AllCards().front()->FaceSuitPairs();
        ASSERT_THAT(dealt, SizeIs(1));
        EXPECT_EQ(dealt[0].face, eCardFace::_Q);
        EXPECT_LT(dealt[0].suit, eSuit::_END);
    }
}

TEST(DealControl, TheWildCardBonusIsDrawnByWeightFromItsOwnSavedGenerator) {
    // Weights 0, 50 and 50: a draw of 0 falls to the first entry, 1 to 50 to the second, 51 to 99 to the third.
    const IBoostsSettings settings{.BoostWildAdditionalCardsProbabilities = {{1, 0.0f}, {2, 0.5f}, {3, 0.5f}}};
    uint32_t seed = 12345;
    ModelTriPeaks::BoostWildAdditionalCardsGenerator generator(settings, [&seed] { return seed += 777; });

    QMSimpleRandom mirror;
    mirror.SetSeed(12345 + 777, 12345 + 2 * 777);
    for (int draw = 0; draw < 300; ++draw) {
        const uint32_t value = mirror.GetUint_max(100);
        ASSERT_EQ(generator.GenerateAdditionalCards(), value == 0 ? 1 : value <= 50 ? 2 : 3) << value;
    }

    ModelTriPeaks::BoostWildAdditionalCardsGenerator restored;
    restored.Deserialize(generator.Serialize());
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_EQ(restored.GenerateAdditionalCards(), generator.GenerateAdditionalCards());
    }
}

}  // namespace
}  // namespace ottra::model
