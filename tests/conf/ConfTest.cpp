/*
 * Builds configurations from small text tables and checks how rows turn into chapters, prices,
 * wheels and settings. `MakeConf` lays the given tables over a complete set, so a test names only
 * what it changes; in these texts the first line declares the columns and a bar separates the
 * cells. Faults fall into three kinds: some end the construction with `ConfError`, some throw when
 * the value is read, and others give a warning and a fallback.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "conf/Conf.h"
#include "conf/ConfAudit.h"
#include "platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TestConf.h"

namespace ottra::conf {
namespace {

using model::eBoost;
using test::MakeConf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST(Conf, TheShippedTablesPassTheAudit) {
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const ConfProblem& problem : AuditConf(test::MakeConfDocument())) {
        ADD_FAILURE() << problem.place.table << ": " << problem.text;
    }
}

TEST(Conf, ChaptersChainByRowOrder) {
    const auto conf = MakeConf({{"chapters", "id:int|end:int|bonus:int \n 2|20|0 \n 1|45|0 \n 3|80|0"},
                                {"chapter_1", "id:string|reward:string \n Mill|coins"}});
    const ConfChapters& chapters = conf->Chapters();
    // A chapter starts one level after the end of the row above, whatever the ids say: 1 to 20 for
    // id 2, 21 to 45 for id 1, 46 to 80 for id 3.
    EXPECT_EQ(chapters.GetChapter(2)->LevelStart(), 1);
    EXPECT_EQ(chapters.GetChapter(1)->LevelStart(), 21);
    EXPECT_EQ(chapters.FindChapterOfLevel(46)->ChapterId(), 3);
    EXPECT_EQ(chapters.FindChapterOfLevel(81), nullptr);
    EXPECT_EQ(chapters.GetChapter(4), nullptr);

    // Captured from here on, so the warning stems from the lookup and not from the construction.
    const test::LogCapture log;
    EXPECT_EQ(chapters.GetChapter(1)->GetBuilding("Mill")->RewardType(), eBuildingReward::Free_Rounds);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("unknown reward coins")));
}

TEST(Conf, AnEmptyBoostPriceMeansNotOffered) {
    // A row's position is its level. Level 1 has an empty price and is not offered, level 2 costs
    // 0 and level 3 costs 70.
    const auto conf = MakeConf({{"boosts", "Cut_Price:int|Windmill_Price:int \n | \n 0| \n 70|"}});
    EXPECT_EQ(conf->Boosts().GetBoostCost(1, eBoost::CUT), std::nullopt);
    EXPECT_EQ(conf->Boosts().GetBoostCost(3, eBoost::CUT), 70);
    EXPECT_EQ(conf->Boosts().GetBoostCost(4, eBoost::CUT), std::nullopt);
    // A price of 0 counts as offered, so the boost opens at level 2. With no price in the whole
    // column the answer is 0.
    EXPECT_EQ(conf->Boosts().GetBoostOpeningLevelId(eBoost::CUT), 2);
    EXPECT_EQ(conf->Boosts().GetBoostOpeningLevelId(eBoost::WIND_MILL), 0);
}

TEST(Conf, DifficultyFallsBackForAMissingOrBadRow) {
    const auto conf = MakeConf({{"motherboard_chain", "chain:string \n 3,4.5"}, {"LevelsDifficulty", R"(
        LevelNum:int:unique|LoseBeforeWin:int|KarmaWinMin:int|KarmaWinMax:int|KarmaLoseMin:int|KarmaLoseMax:int|CustomWinChain:string
        1|2|3|4|-6|-5|7,8
        2|2|3|4|-6|-5|7,)"}});
    // A dot separates numbers just as a comma does.
    EXPECT_EQ(conf->Difficulty().MotherChain(), (model::QueueOfChains{3, 4, 5}));
    EXPECT_THAT(conf->Difficulty().GetDifficultyLevel(1),
                testing::FieldsAre(1, 2, 3, 4, -6, -5, model::QueueOfChains{7, 8}));
    // Level 2 has a chain that ends in a comma and level 3 has no row. Both get the same neutral
    // values and one warning, raised when they are asked for.
    for (const int level : {2, 3}) {
        const test::LogCapture log;
        EXPECT_THAT(conf->Difficulty().GetDifficultyLevel(level),
                    testing::FieldsAre(level, 0, 0, 0, -1, -1, std::nullopt));
        EXPECT_EQ(log.Warnings().size(), 1);
    }
}

TEST(Conf, StoreItemsKeepTheirResourcesInOrder) {
    const test::LogCapture log;
    const auto conf = MakeConf(
        {{"purchases", "purchase_name:string|store_id:string|type:string \n a|x|Subscription \n wheel|x|subscription"},
         {"a", "resource_type:string|amount:int \n wild|2 \n gems|9 \n COINS|500"}});
    // Both items share this store id, and the first row wins.
    const ConfItem& item = *conf->Purchases().GetItemByStoreId("x");
    // The unknown "gems" is left out with a warning; "COINS" is accepted in capitals.
    EXPECT_THAT(std::vector(item.Resources().begin(), item.Resources().end()),
                ElementsAre(Pair(eShopResource::WILD, 2), Pair(eShopResource::COINS, 500)));
    // Types are matched by exact case: "Subscription" is unknown and falls back to a consumable.
    EXPECT_EQ(item.ProductType(), eProductType::CONSUMABLE);
    EXPECT_EQ(conf->Purchases().GetItem("wheel")->ProductType(), eProductType::SUBSCRIPTION);
    EXPECT_EQ(conf->Purchases().GetItem("b"), nullptr);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Wrong item type"), HasSubstr("unknown productType"),
                                            HasSubstr("Item not exists")));
}

TEST(Conf, PaidWheelRowsGatherIntoSectors) {
    const auto conf = MakeConf({{"purchase_wheel_1", R"(sector:int|sector_type:string|amount:int|probability:float
        3|coins|100|0.25
        1|UNDO|1|1
        3|nothing|5|8
        3|JOKER|1|0.5)"}});
    const auto& sectors = conf->Wheels().GetPurchaseWheel(1)->Sectors;
    ASSERT_EQ(sectors.size(), 3);
    // Sector 2 has no rows but keeps its place, so that index and sector number stay in step.
    EXPECT_THAT(sectors[1].Rewards, testing::IsEmpty());
    EXPECT_THAT(sectors[2].Rewards,
                ElementsAre(WheelPrize{eWheelReward::COINS, 100}, WheelPrize{eWheelReward::JOKER, 1}));
    // Adds 0.25 and 0.5. The "nothing" row is dropped together with its probability of 8.
    EXPECT_EQ(sectors[2].Probability, 0.75f);
    EXPECT_TRUE(std::ranges::is_sorted(conf->Wheels().GetAllWheels()));
}

TEST(Conf, ServiceValuesAreConvertedAsTheyAreRead) {
    const auto conf = MakeConf({
        {"global",
         "key:string|value:string \n fb_connect_reward|abc \n is_can_buy_subscription|FALSE \n subscription_level|1.5"},
        {"ad_ranges_to_show",
         "from_install_time:string|to_install_time:string \n |2030-01-01 \n 2021-01-01|2021-06-30"},
        {"visitors_bonus_misc", "int_value:int|min:int|hour:int \n 1|30|2"},
        {"notif_retention_texts", "text:string|n:int \n A| \n | \n B|"},
        {"notif_retention_days", ""},
    });
    EXPECT_EQ(conf->Global().FacebookConnectReward(), 0);
    EXPECT_FALSE(conf->Global().IsCanBuySubscription());
    // The construction accepted 1.5; the error comes when the whole number is read.
    EXPECT_THROW(conf->Global().SubscriptionLevel(), ConfError);
    EXPECT_TRUE(conf->AD().IsInRange(DateTime::FromDate(2021, 6, 30)));
    // The end date includes midnight but not the second after it. The row without a start does not
    // apply, or its end in 2030 would have let this through.
    EXPECT_FALSE(conf->AD().IsInRange(DateTime::FromDate(2021, 6, 30, 0, 0, 1)));
    EXPECT_EQ(conf->Harvesting().BonusTime(), 1800);
    EXPECT_EQ(conf->Harvesting().BonusDuration(), 7200);
    EXPECT_THAT(conf->Notifications().NotifRetantionTexts(), ElementsAre("A", "B"));
    EXPECT_THROW(conf->Notifications().NotifRetantionDays(), ConfError);
}

TEST(Conf, UnusableTablesEndTheConstruction) {
    // Each case replaces one table: empty ones, headers without rows, a chain with a trailing
    // comma, and repeated keys, where "coins" and "COINS" count as the same. In the last case the
    // row has no name and no test above it to belong to.
    const test::Tables cases = {
        {"levels", ""},
        {"chapter_1", ""},
        {"motherboard_chain", "chain:string \n 1,2,"},
        {"level_global", "key:string|value:int"},
        {"global", "key:string|value:string \n a|1 \n a|2"},
        {"museum_items", "item_id:string \n a \n a"},
        {"wheel", "resource_type:string|amount:int \n coins|1 \n COINS|2"},
        {"wheel_5_b", "sector_type:string"},
        {"ab_tests", "name:string|is_active:bool|group_name:string \n |true|sharing"},
    };
    for (const auto& replacement : cases) {
        EXPECT_THROW(MakeConf({replacement}), ConfError) << replacement.first;
    }
}

TEST(Conf, TheFirstActiveTestOfThePlayerReplacesATable) {
    // The row without a name adds the group "dear" to the test "price" above it.
    test::Tables tables = {{"ab_tests", R"(name:string|is_active:bool|group_name:string
        off|false|cheap
        price|true|cheap
        ||dear
        late|true|cheap)"}};
    // A group's table names the replacement for "levels", which then sets the gold cost: 1 for
    // "cheap", 9 for "dear" and 5 without a group.
    for (const auto& [group, price] : {std::pair<std::string, int>{"cheap", 1}, {"dear", 9}}) {
        tables[group] = "alias:string|table:string \n levels|levels_" + group;
        tables["levels_" + group] = fmt::format("Enter:int \n {}", price);
    }
    tables["levels"] = "Enter:int \n 5";
    const Json document = test::MakeConfDocument(tables);

    platform::Platform platform;
    // An inactive test and a group in the wrong case change nothing, and a value that is not text
    // is passed over in favour of "late". In the last case "price" wins because its row comes
    // first, although the player's JSON names "late" before it.
    const std::pair<const char*, int> groupsAndPrices[] = {
        {"", 5},
        {"[]", 5},
        {R"({"off": "cheap"})", 5},
        {R"({"price": "Dear"})", 5},
        {R"({"late": "cheap", "price": 7})", 1},
        {R"({"late": "cheap", "off": "cheap", "price": "dear"})", 9}};
    for (const auto& [groups, price] : groupsAndPrices) {
        platform.settings.SetString("AB_TEST_PROF", groups);
        EXPECT_EQ(Conf(document).Levels().GetLevel(1).GoldCost(), price) << groups;
    }
    // Still uses the last stored groups. They come out in the table's order, without the inactive
    // test.
    EXPECT_THAT(Conf(document).ABTestManager().UserTestsAndGroups(),
                ElementsAre(Pair("price", "dear"), Pair("late", "cheap")));
}

}  // namespace
}  // namespace ottra::conf
