/*
 * Buys extra cards with coins or for free and checks how many chains each purchase opens. The
 * fixture sets chances that leave nothing to luck, and Buy makes the payments in order and gathers
 * the counts. First-time marks and the current chance carry over from one purchase to the next,
 * also across two calls of Buy, so the order of payments decides the result.
 */
#include <gmock/gmock.h>

#include <vector>

#include "FlowTest.h"
#include "core/DI.h"
#include "game/IAddCards.h"
#include "model/special/AddCardSettings.h"

namespace ottra::game::test {
namespace {

using testing::ElementsAre;

/// The first cards bought with coins open 3 chains, the first free ones 2, and those after a store purchase 4.
/// Otherwise one opens at no chance at all, and after a miss for sure.
class AddCardsTest : public FlowTest {
protected:
    // The chance starts at -1, which cannot hit, and a miss adds 101: -1 + 101 = 100 is a sure
    // hit.
    AddCardsTest()
        : FlowTest({{"AddCardsConf",
                     "key:string:unique|value:int \n SuccessChainProbability|-1 \n "
                     "SuccessChainIncrement|101 \n Pay_SuccessChain|4 \n FirstGold_SuccessChain|3 \n "
                     "FirstFree_SuccessChain|2"}}) {
        _table.Add("8C", 0);
        _table.Deal("7H");
        StartLevel();
    }

    enum class ePaid { COINS, FREE };

    /// How many chains the cards added for each payment open.
    std::vector<int> Buy(std::initializer_list<ePaid> payments) {
        const Ref<IAddCards> addCards = DI::Get<IAddCards>();
        std::vector<int> chains;
        for (const ePaid paid : payments) {
            const auto transaction = Edit();
            if (paid == ePaid::COINS) {
                addCards->UseCoinsAndBuyCards(transaction);
            } else {
                addCards->UseFreeAndBuyCards(transaction);
            }
            // Read at once, as the next purchase sets a new count. The cast throws if the bound
            // object does not also implement the settings.
            chains.push_back(dynamic_cast<const model::IAddCardSettings&>(*addCards).SuccessChainsCount());
        }
        return chains;
    }

    const profile::AddCardsDifficultyProfile& Marks() const { return _profiles.Profile().AddCardsDifficulty(); }
};

TEST_F(AddCardsTest, TheFirstFreeCardsLeaveTheFirstBoughtOnesTheirOwnChains) {
    EXPECT_THAT(Buy({ePaid::FREE, ePaid::COINS}), ElementsAre(2, 3));
    EXPECT_TRUE(Marks().GoldSuccessChainCompleted());
    EXPECT_TRUE(Marks().FreeSuccessChainCompleted());
}

TEST_F(AddCardsTest, TheFirstBoughtCardsUseUpTheFreeOnesChainsToo) {
    EXPECT_THAT(Buy({ePaid::COINS}), ElementsAre(3));
    EXPECT_TRUE(Marks().FreeSuccessChainCompleted());
    EXPECT_THAT(Buy({ePaid::FREE, ePaid::FREE, ePaid::FREE}), ElementsAre(0, 1, 0))
        << "A miss raises the chance, a hit lowers it";
}

TEST_F(AddCardsTest, AStorePurchaseMakesOnlyTheNextCardsSure) {
    // The 0 is a miss, which lifts the chance to 100. If the store purchase kept that, the coins
    // after it would open 1 chain, not 0.
    EXPECT_THAT(Buy({ePaid::COINS, ePaid::FREE}), ElementsAre(3, 0));
    DI::Get<IAddCards>()->BuySomethingInTheShop();
    EXPECT_THAT(Buy({ePaid::FREE, ePaid::COINS}), ElementsAre(4, 0)) << "The purchase resets the misses too";
}

}  // namespace
}  // namespace ottra::game::test
