/*
 * Checks which wheels are on offer, how a draw falls on a sector and what a sector grants, all
 * against small tables written here. The fixture hands these tables to its base before the wheel
 * manager is built, and tests change the player's profile through transactions from `Edit()`.
 * Drawing and taking are separate steps: a draw only returns a record and raises an event, while
 * `TakeReward` pays out and marks the wheel as complete.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "windows/PlayerTest.h"
#include "windows/wheel/WheelManager.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;

constexpr auto FREE_WHEEL = "sector_type:string|amount:int|probability:float|subscription_probability:float \n";

/// Three free wheels and one paid one, instead of the shipped wheels.
ottra::test::Tables WheelTables() {
    ottra::test::Tables tables;
    // Blanks each table found in the two folders, under its file name without extension, so that
    // only the wheels filled in below have rows. The paths are relative: the tests must run from
    // the directory that holds `data`, or the iterator throws.
    for (const char* folder : {"data/conf/wheels", "data/conf/paid_wheels"}) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            tables[file.path().stem().string()] = "";
        }
    }
    // The last two columns are separate sets of weights: 1, 0, 3 for the default draw and 0, 0, 5
    // for subscribers.
    tables["wheel_3"] = std::string(FREE_WHEEL) + "COINS|100|1|0 \n UNDO|2|0|0 \n JOKER|1|3|5";
    tables["wheel_7"] = std::string(FREE_WHEEL) + "COINS|100|1|1";
    tables["wheel_12"] = std::string(FREE_WHEEL) + "COINS|100|10|0 \n HARVEST|1|0|0";
    // Rows with the same sector number form one sector, so these three rows make two sectors, the
    // first with two prizes.
    tables["purchase_wheel_7"] =
        "sector:int|sector_type:string|amount:int|probability:float \n 1|COINS|500|2 \n 1|JOKER|2|3 \n 2|UNDO|9|4";
    return tables;
}

class WheelManagerTest : public PlayerTest {
protected:
    WheelManagerTest() : PlayerTest(WheelTables()) {}

    void CompleteWheels(std::initializer_list<int> ids) {
        const auto transaction = Edit();
        for (const int id : ids) {
            transaction.Wheels().CompleteWheel(id);
        }
    }

    WheelManager _wheels;
};

TEST(WheelDraw, FallsOnTheFirstSectorWhoseRunningSumReachesTheNumber) {
    const std::vector<float> weights = {1, 0, 3};
    // The running sums are 1, 1 and 4. The number 1 is reached by sector 0 already; 1.5 passes
    // over sector 1, whose zero weight adds nothing, and falls on sector 2.
    EXPECT_EQ(WheelManager::PickSector(weights, 0), 0);
    EXPECT_EQ(WheelManager::PickSector(weights, 1), 0);
    EXPECT_EQ(WheelManager::PickSector(weights, 1.5f), 2);
    EXPECT_EQ(WheelManager::PickSector(weights, 4), 2);
    // With no weight at all, the first sum of 0 already reaches the number 0.
    EXPECT_EQ(WheelManager::PickSector({0, 0, 0}, 0), 0);
}

TEST_F(WheelManagerTest, TheClosestWheelIsTheNextOneStillToBeTaken) {
    CompleteWheels({7});
    // Wheels 3, 7 and 12 exist and 7 is taken, so the search from 5 skips it.
    EXPECT_EQ(_wheels.GetClosestNotTakenWheel(5), 12);
    EXPECT_EQ(_wheels.GetClosestNotTakenWheel(1), 3);
    EXPECT_FALSE(_wheels.IsWheelExistAndNotTaken(7));
    EXPECT_TRUE(_wheels.IsWheelExistAndNotTaken(12));
    EXPECT_FALSE(_wheels.IsWheelExistAndNotTaken(13));
    CompleteWheels({3, 12});
    // 0 means that no wheel is left.
    EXPECT_EQ(_wheels.GetClosestNotTakenWheel(0), 0);
}

TEST_F(WheelManagerTest, ADrawUsesTheWeightsOfItsKindAndTellsWhatItDrew) {
    std::vector<int> heard;
    _wheels.OnWheelReward().Subscribe(
        this, [&heard](const std::vector<conf::WheelPrize>& prizes) { heard.push_back(*prizes.front().count); });
    for (int i = 0; i < 40; ++i) {
        EXPECT_NE(_wheels.GenerateRandomReward(3, eWheelType::DEFAULT)->SectorId(), 1);
        EXPECT_EQ(_wheels.GenerateRandomReward(3, eWheelType::SUBSCRIPTION)->SectorId(), 2);
    }
    // Two draws in each of 40 rounds, and each raises the event once.
    EXPECT_EQ(heard.size(), 80U);
    EXPECT_FALSE(_wheels.GenerateRandomReward(4, eWheelType::DEFAULT));
    EXPECT_TRUE(_wheels.GetAllRewards(4, eWheelType::PURCHASE).empty());
    EXPECT_FALSE(_profiles.LocalProfile()->Wheels().IsWheelComplete(3));
}

TEST_F(WheelManagerTest, APaidSectorGrantsAllItsPrizesAndTakesTheWheel) {
    const std::vector<WheelSectorReward> sectors = _wheels.GetAllRewards(7, eWheelType::PURCHASE);
    ASSERT_EQ(sectors.size(), 2U);
    // Sector ids count from 0, although the table numbers its sectors from 1.
    EXPECT_EQ(sectors[1].SectorId(), 1);
    const int coins = _coins.Coins().Value();
    const int wilds = _goods.FreeWilds().Value();
    {
        // The block ends the transaction before the balances and the profile are read.
        const auto transaction = Edit();
        sectors[0].TakeReward(transaction);
    }
    EXPECT_EQ(_coins.Coins().Value(), coins + 500);
    EXPECT_EQ(_goods.FreeWilds().Value(), wilds + 2);
    EXPECT_TRUE(_profiles.LocalProfile()->Wheels().IsWheelComplete(7));
    EXPECT_FALSE(_wheels.IsWheelExistAndNotTaken(7));
}

}  // namespace
}  // namespace ottra::windows::test
