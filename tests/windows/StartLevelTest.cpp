#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ads/IAdManager.h"
#include "analytics/IAnalyticsPurchaseCatcher.h"
#include "engine/text/Label.h"
#include "ui/strings/StringManager.h"
#include "windows/PlayerTest.h"
#include "windows/start/StartLevelWindowSimple.h"
#include "windows/start/StartLevelWindowWithBoosts.h"

namespace ottra::windows::test {
namespace {

using model::eBoost;
using testing::ElementsAre;
using testing::IsEmpty;

/// An advert service whose interstitial ends when the test says so.
class Adverts final : public ad::IAdManager, public Lifetime {
public:
    void Init() override {}
    bool IsCanShowInterstitial() override { return true; }
    bool IsCanShowRewardedVideo() override { return false; }
    // Notes the placement and reports success at once, but the advert counts as running until the
    // test raises `onComplete`.
    bool TryToShowInterstitial(std::string_view placement) override {
        shown.emplace_back(placement);
        return true;
    }
    bool TryToShowRewardedVideo(std::string_view /*placement*/) override { return false; }
    const Event<bool>& OnInsterstitialComplete() const override { return onComplete; }
    // Both kinds of advert share one event here; rewarded videos are never shown by this class.
    const Event<bool>& OnRewardedVideoComplete() const override { return onComplete; }
    void IncLevelStart() override { ++levelStarts; }

    std::vector<std::string> shown;
    int levelStarts = 0;
    Event<bool> onComplete;
};

/// Writes down each boost purchase that is reported.
class PurchaseReports final : public analytics::IAnalyticsPurchaseCatcher, public Lifetime {
public:
    void SendTurnBack(int /*lvlNum*/, int /*actionCost*/) override {}
    void SendBuyCards(int /*lvlNum*/, const std::string& /*itemType*/, int /*itemCost*/, int /*number*/) override {}
    // A report reads like "level 1: CUT for 200, 3": level, boost, cost and number of pieces.
    void SendBuyBooster(int lvlNum, const std::string& itemType, int itemCost, int number) override {
        reports.push_back(fmt::format("level {}: {} for {}, {}", lvlNum, itemType, itemCost, number));
    }

    std::vector<std::string> reports;
};

class StartLevelTest : public PlayerTest {
protected:
    // A cut costs 200 coins, a windmill 300 and wild cards 50.
    StartLevelTest()
        : PlayerTest({{"boosts", "Cut_Price:int|Windmill_Price:int|3WildCards_Price:int \n 200|300|50"}}) {}

    // Sets the amounts and does not add to them, so it can also take stock away while a popup is
    // open.
    void Give(int gold, int cut, int windMill, int wildCards) {
        const auto transaction = Edit();
        transaction.VirtualGoods().SetGold(gold);
        auto goods = _goods.GetWritable(transaction);
        goods.GetBoost(eBoost::CUT)->SetValue(cut);
        goods.GetBoost(eBoost::WIND_MILL)->SetValue(windMill);
        goods.GetBoost(eBoost::WILD_CARDS)->SetValue(wildCards);
    }

    // The boosts follow the result in the order the popup hands them over, as in "PLAY CUT
    // WIND_MILL".
    auto NoteStart() {
        return [this](StartLevelWindowWithBoosts::eResult result, std::vector<eBoost> boosts) {
            std::string answer = ToString(result);
            for (const eBoost boost : boosts) {
                answer += " " + ToString(boost);
            }
            _answers.push_back(answer);
        };
    }
};

TEST_F(StartLevelTest, PlayBringsTheChosenBoostsInTheirFixedOrder) {
    Give(0, 1, 2, 1);
    StartLevelWindowWithBoosts::Create(24, 900, 1, NoteStart());
    Settle();
    // Tapped in an order other than the expected one, so the answer cannot simply repeat the taps.
    for (const char* boost : {"WildCards/Active/Face", "Cut/Active/Face", "WindMill/Active/Face"}) {
        TapOnTop(boost);
    }
    EXPECT_TRUE(FindOnTop("Cut/Done")->IsActiveSelf());
    TapOnTop("Play");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("PLAY CUT WIND_MILL WILD_CARDS"));
}

TEST_F(StartLevelTest, ABoostOutOfStockIsBoughtForCoinsAndThenChosen) {
    PurchaseReports purchases;
    DI::Bind<analytics::IAnalyticsPurchaseCatcher>(Ref<analytics::IAnalyticsPurchaseCatcher>(&purchases));
    Give(1000, 0, 0, 0);
    StartLevelWindowWithBoosts::Create(24, 900, 0, NoteStart());
    Settle();
    EXPECT_TRUE(FindOnTop("Cut/Buy")->IsActiveSelf());
    TapOnTop("Cut/Active/Face");
    Settle();
    // From here on names are looked up in the buying popup, until "Buy" closes it.
    EXPECT_THAT(OpenPopups(), ElementsAre("StartLevelWindowWithBoosts", "BuyBoostWindow"));
    EXPECT_EQ(TextOnTop("Title"), GetString("WND_BBW_CAPTION_CUT"));
    EXPECT_EQ(TextOnTop("Buy/Amount"), "200");
    TapOnTop("Buy");
    Settle();

    // The price of 200 leaves 800 of the 1000 coins, and one purchase brings three pieces.
    EXPECT_EQ(_coins.Coins().Value(), 800);
    EXPECT_EQ(_goods.GetBoost(eBoost::CUT)->Value(), 3);
    EXPECT_EQ(TextOnTop("Cut/CountBadge/Count"), "3");
    // The bought boost is chosen straight away, without another tap.
    EXPECT_TRUE(FindOnTop("Cut/Done")->IsActiveSelf());
    EXPECT_FALSE(FindOnTop("Cut/Buy")->IsActiveSelf());
    EXPECT_THAT(purchases.reports, ElementsAre("level 1: CUT for 200, 3"));

    TapOnTop("Cut/Active/Face");  // Put back, it shows its stock.
    EXPECT_TRUE(FindOnTop("Cut/CountBadge")->IsActiveSelf());
    EXPECT_FALSE(FindOnTop("Cut/Done")->IsActiveSelf());
}

TEST_F(StartLevelTest, WithoutTheCoinsForABoostTheShopOpensAndNothingIsChosen) {
    // The 100 coins are below the price of 200.
    Give(100, 0, 0, 0);
    StartLevelWindowWithBoosts::Create(24, 900, 0, NoteStart());
    Settle();
    TapOnTop("Cut/Active/Face");
    Settle();
    TapOnTop("Buy");
    Settle();
    // The answer comes from the fixture's `BuyMoney`, which only writes it down; no shop popup
    // opens here.
    EXPECT_THAT(_answers, ElementsAre("shop"));
    EXPECT_EQ(_coins.Coins().Value(), 100);
    EXPECT_FALSE(FindOnTop("Cut/Done")->IsActiveSelf());
}

TEST_F(StartLevelTest, ABoostThatRunsOutWhileOpenPutsItselfBack) {
    Give(0, 2, 0, 0);
    StartLevelWindowWithBoosts::Create(24, 900, 1, NoteStart());
    Settle();
    TapOnTop("Cut/Active/Face");
    // Empties the stock while the boost is chosen. No time runs before the checks, so the tile has
    // to react to the change itself.
    Give(0, 0, 0, 0);
    EXPECT_FALSE(FindOnTop("Cut/Done")->IsActiveSelf());
    EXPECT_TRUE(FindOnTop("Cut/Buy")->IsActiveSelf());
    TapOnTop("Close");
    Settle();
    // A cancelled start lists no boosts.
    EXPECT_THAT(_answers, ElementsAre("CANCEL"));
}

TEST_F(StartLevelTest, AnAdvertPlaysFirstOnlyWhenTheLevelWillReallyStart) {
    Adverts adverts;
    DI::Bind<ad::IAdManager>(Ref<ad::IAdManager>(&adverts));
    Give(100, 0, 0, 0);

    // The level asks 300 coins of a player who has 100 and no free rounds. The popup still answers
    // "PLAY", but no advert is shown, as the level could not start.
    StartLevelWindowSimple::Create(3, "Go", 300, 0, Note<StartLevelWindowSimple::eResult>());
    Settle();
    TapOnTop("Play");
    Settle();
    EXPECT_THAT(adverts.shown, IsEmpty());
    EXPECT_THAT(_answers, ElementsAre("PLAY"));

    // Two free rounds take the place of the missing coins, so this time the level can start.
    StartLevelWindowSimple::Create(3, "Go", 300, 2, Note<StartLevelWindowSimple::eResult>());
    Settle();
    EXPECT_EQ(TextOnTop("Price/Free"), "Free rounds left: 2");
    TapOnTop("Play");
    TapOnTop("Play");  // While the advert plays.
    Settle();
    // One entry after two taps: the second must not ask for another advert.
    EXPECT_THAT(adverts.shown, ElementsAre("start_level"));
    // The popup stays open and holds its answer back until the advert has ended.
    EXPECT_THAT(OpenPopups(), ElementsAre("StartLevelWindowSimple"));
    adverts.onComplete.Raise(true);
    Settle();
    EXPECT_THAT(_answers, ElementsAre("PLAY", "PLAY"));
    // Both starts are counted, including the one without an advert.
    EXPECT_EQ(adverts.levelStarts, 2);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

}  // namespace
}  // namespace ottra::windows::test
