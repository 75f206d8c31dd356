/*
 * Runs the analytics workers over a real profile and its managers and checks what comes out on two
 * channels: event objects handed to the broadcasts, and reports written to the platform's recorder
 * for the mobile analytics. A test calls a catcher or changes the profile, a worker turns that
 * into an event, and two recording broadcasts append it to one shared list. The helpers take from
 * that list and from the recorder, so a later check sees only what is new. The last tests cover
 * reading parameter values and turning them into JSON.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "analytics/AnalyticsSystem.h"
#include "analytics/Catchers.h"
#include "analytics/Components.h"
#include "analytics/broadcast/KvAnalyticsBroadcast.h"
#include "analytics/workers/WorkerPurchases.h"
#include "analytics/workers/Workers.h"
#include "core/RealTimeSystem.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/GoldenCardsManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "support/LogCapture.h"
#include "support/ServicesTest.h"
#include "support/TestConf.h"

namespace ottra::analytics {
namespace {

using events::Param;
using testing::ElementsAre;
using testing::IsEmpty;

// The number of parameters that stand before an event's own, from in_game_time to
// global_metacoins. OwnValues skips by this count, so a common property added or removed must
// change it too.
constexpr std::size_t COMMON_COUNT = 19;

/// Two tests, t1 and t2, each with one group that changes nothing.
const test::Tables TABLES = {
    {"ab_tests", "name:string|is_active:bool|group_name:string \n t1|true|a \n t2|true|b"},
    {"a", "alias:string|table:string"},
    {"b", "alias:string|table:string"},
};

/// Keeps each event that reaches it, with the name of the broadcast.
class Recording final : public IBroadcast {
public:
    struct Sent {
        std::string broadcast;
        std::shared_ptr<const events::IEvent> event;
    };

    // The list is held by reference and not owned, so it must outlive the broadcast. Several
    // recordings may share one list, which then shows the order in which they were reached.
    Recording(std::string name, std::vector<Sent>& sent) : _name(std::move(name)), _sent(sent) {}
    void Send(const std::shared_ptr<const events::IEvent>& ev) override { _sent.push_back({_name, ev}); }

private:
    std::string _name;
    std::vector<Sent>& _sent;
};

/// The analytics system with every worker, over the real profile and its managers.
class WorkersTest : public test::ServicesTest, public profile::INoMoneyBehaviour, public Lifetime {
protected:
    // The groups are a JSON object from test name to group, such as {"t1": "a"}. They go into the
    // settings before the profile manager is made and loaded, and a derived fixture has to pass
    // them here because the analytics are already running when this constructor ends.
    explicit WorkersTest(const std::string& groups = "") {
        platform::Current().settings.SetString("AB_TEST_PROF", groups);
        _conf = std::make_shared<conf::Conf>(test::MakeConfDocument(TABLES));
        _profiles = std::make_shared<profile::ProfileManager>(_conf);
        _profiles->Load();
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles->LocalProfile());
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind(_profiles);
        // The managers are members of the fixture, so these bindings point at objects that the
        // fixture owns.
        DI::Bind(Ref(&_goods));
        DI::Bind(Ref(&_coins));
        DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
        DI::Bind(Ref(&_golden));
        DI::Bind(Ref(&_calculator));
        DI::Bind(Ref(&_economy));
        _coins.SetNoMoneyBehaviour(this);

        Build(R"(<object name="Analytics"><Session/><AnalyticsSystem/><AnalyticsPurchaseCatcher/>
                   <AnalyticsTutorialCatcher/><AnalyticsMapCatcher/><AnalyticsGameCatcher/><AnalyticsAdCatcher/>
                 </object>)");
        // The catchers exist only once Build has made their components, so they are bound to their
        // interfaces after it and before the workers are started.
        DI::Bind<IAnalyticsPurchaseCatcher>(Ref<IAnalyticsPurchaseCatcher>(AnalyticsPurchaseCatcher::Inst().Get()));
        DI::Bind<IAnalyticsMapCatcher>(Ref<IAnalyticsMapCatcher>(AnalyticsMapCatcher::Inst().Get()));
        DI::Bind<IAnalyticsGameCatcher>(Ref<IAnalyticsGameCatcher>(AnalyticsGameCatcher::Inst().Get()));
        DI::Bind<IAnalyticsAdCatcher>(Ref<IAnalyticsAdCatcher>(AnalyticsAdCatcher::Inst().Get()));
        misc::Session::Inst()->Init(RealTimeSystemSimple::Inst());

        const Ref<AnalyticsSystem> system = AnalyticsSystem::Inst();
        // Workers and broadcasts go in before Init, because the system takes no more of them
        // afterwards. The loop moves each worker out of the temporary list, which lives until the
        // loop ends.
        for (std::shared_ptr<IWorker>& worker : GameWorkers()) {
            system->PushWorker(std::move(worker));
        }
        system->PushBroadcast(std::make_shared<Recording>("A", _sent));
        system->PushBroadcast(std::make_shared<Recording>("B", _sent));
        system->Init(misc::Session::Inst());
    }

    // The fixture is itself the coins manager's answer to a lack of money, and the empty body
    // means that no purchase follows.
    void BuyMoney() override {}

    /// The names of the events since the last call, each once.
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        // The exchange empties the shared list and leaves the old entries to the loop. Both
        // broadcasts record every event, so only the entries of A are counted; without the filter
        // each name would come twice.
        for (const Recording::Sent& sent : std::exchange(_sent, {})) {
            if (sent.broadcast == "A") {
                names.push_back(sent.event->EventName());
            }
        }
        return names;
    }
    /// The event's own values, after the common properties.
    static Json OwnValues(const events::IEvent& ev, std::size_t commonCount = COMMON_COUNT) {
        Json values = Json::object();
        const std::vector<Param> params = ev.Params();
        // Own values are picked by position but read by key from the JSON. If an own key equals a
        // common one, the result is the later value, since a later key replaces an earlier one
        // there.
        for (std::size_t i = commonCount; i < params.size(); ++i) {
            values[params[i].Key()] = KvAnalyticsBroadcast::ToJson(ev).at(params[i].Key());
        }
        return values;
    }
    /// What the mobile analytics were told since the last call, as "name key=value ...", flushes left out.
    std::vector<std::string> TakeMobileReports() {
        std::vector<std::string> reports;
        const auto& recent = platform::Current().recorder.Recent("mobile_analytics");
        for (std::size_t i = _mobileSeen; i < recent.size(); ++i) {
            if (recent[i].event == "flush") {
                continue;
            }
            std::string report = recent[i].event;
            for (const auto& [key, value] : recent[i].fields) {
                report += " " + key + "=" + value;
            }
            reports.push_back(report);
        }
        // Moves past the skipped flushes as well, so the next call starts at the first record not
        // yet looked at.
        _mobileSeen = recent.size();
        return reports;
    }

    std::shared_ptr<conf::Conf> _conf;
    std::shared_ptr<profile::ProfileManager> _profiles;
    profile::VirtualGoodsManager _goods;
    profile::CoinsManager _coins;
    profile::GameProgressManager _progress;
    profile::GoldenCardsManager _golden;
    profile::MetaCoinsCalculator _calculator;
    profile::MetaCoinsGlobalContainer _economy;
    std::vector<Recording::Sent> _sent;
    // How many of the recorder's entries earlier calls have passed, flushes included. It starts at
    // zero, so the first call also returns what was reported while the fixture was being built.
    std::size_t _mobileSeen = 0;
};

TEST_F(WorkersTest, EveryEventCarriesTheCommonPropertiesFirstAndReachesEachBroadcastInTurn) {
    {
        // The inner block ends the transaction before the event is sent, and the balances of 250
        // and 7 are then expected among the common properties.
        const auto transaction = _profiles->CreateSaveTransaction(false);
        transaction.VirtualGoods().SetGold(250);
        transaction.VirtualGoods().SetPearls(7);
    }
    AnalyticsGameCatcher::Inst()->SendEndCombo(3, 5);
    // One event makes two entries, one from each recording.
    ASSERT_EQ(_sent.size(), 2u);
    EXPECT_EQ(_sent[0].broadcast, "A");
    EXPECT_EQ(_sent[1].broadcast, "B");
    EXPECT_EQ(_sent[0].event, _sent[1].event) << "the same event object";

    const events::IEvent& ev = *_sent[0].event;
    std::vector<std::string> keys;
    for (const Param& param : ev.Params()) {
        keys.push_back(param.Key());
    }
    // The match is exact in both order and spelling, so the space at the end of "ad_views " is
    // part of the key. Nineteen common keys come first, then the two of the combo event.
    EXPECT_THAT(keys, ElementsAre("in_game_time", "session", "session_time", "count", "ad_views ", "level",
                                  "gold_balance", "pearls_balance", "free_undo", "free_wilds", "free_cards",
                                  "free_rounds", "boost_cut", "boost_wind_mill", "boost_wild_cards", "golden_cards",
                                  "ab_tests", "config_version", "global_metacoins", "lvl_num", "combo_num"));
    const Json json = KvAnalyticsBroadcast::ToJson(ev);
    EXPECT_EQ(json.at("ab_tests"), "NONE");
    EXPECT_EQ(json.at("gold_balance"), 250);
    EXPECT_EQ(json.at("pearls_balance"), 7);
    EXPECT_EQ(json.at("level"), 1);
    EXPECT_EQ(json.at("config_version"), 0) << "before an archive is open";
    // Only a lower bound is checked, because the total may count other holdings on top of the 250
    // gold.
    EXPECT_GE(json.at("global_metacoins"), 250);
    EXPECT_EQ(OwnValues(ev), Json({{"lvl_num", 3}, {"combo_num", 5}}));
    EXPECT_THAT(TakeMobileReports(), IsEmpty()) << "a player in no test gets no abtest report";
}

TEST_F(WorkersTest, EachReportBecomesItsEventWithItsOwnValues) {
    IAnalyticsGameCatcher& game = *AnalyticsGameCatcher::Inst();
    IAnalyticsPurchaseCatcher& purchases = *AnalyticsPurchaseCatcher::Inst();
    IAnalyticsMapCatcher& map = *AnalyticsMapCatcher::Inst();
    // The four counters differ, so a swapped pair would show in the values. The boosts are a list
    // instead: naming WIND_MILL once gives a count of 1 for it and 0 for the other two.
    const sAnalyticsGameResult used{.UndoUseCounter = 1,
                                    .BuyCardsUseCounter = 2,
                                    .WildUseCounter = 3,
                                    .GoldenCardsUseCounter = 4,
                                    .UsedBoosts = {model::eBoost::WIND_MILL}};
    // An empty name means that the report must send no event. Null values mean that only the name
    // is checked, as for the focus events.
    const struct {
        std::function<void()> report;
        std::string name;
        Json values;
    } cases[] = {
        {[&] { game.SendUseBooster(4, "CUT"); }, "use_booster", {{"lvl_num", 4}, {"item_type", "CUT"}}},
        {[&] { game.SendStreakBonus(4, "wild", 2); },
         "streak_bonus",
         {{"lvl_num", 4}, {"item_type", "wild"}, {"number", 2}}},
        {[&] { game.SendActionEnd(4, eLevelResult::LEAVE, 0, 0, 12, 0.999f, 7, 0, used); },
         "action_end",
         {{"lvl_num", 4},
          {"result", 0},
          {"score", 0},
          {"stars", 0},
          {"undo_use_counts", 1},
          {"buy_cards_use_counts", 2},
          {"wild_use_counts", 3},
          {"golden_cards_use_counts", 4},
          {"use_boost_cut_counts", 0},
          {"use_boost_wind_mill_counts", 1},
          {"use_boost_wild_cards_counts", 0},
          {"metagold_earn", 0},
          {"metagold_spend", 0},
          {"metagold_delta", 0}}},
        {[&] { game.SendActionEnd(4, eLevelResult::WIN, 900, 3, 60, 1, 7, 2, {}); }, "action_end", nullptr},
        {[&] { purchases.SendBuyBooster(4, "CUT", 200, 3); },
         "buy_booster",
         {{"lvl_num", 4}, {"item_type", "CUT"}, {"item_cost", 200}, {"number", 3}}},
        {[&] { purchases.SendBuyCards(4, "Wild_card", 0, 1); },
         "buy_cards",
         {{"lvl_num", 4}, {"item_type", "Wild_card"}, {"item_cost", 0}, {"number", 1}}},
        {[&] { purchases.SendTurnBack(4, 30); }, "turn_back", {{"lvl_num", 4}, {"action_cost", 30}}},
        {[&] { purchases.SendBuyJoker(4, 30); }, "", nullptr},
        {[&] { map.SendMuseumBonus(50); }, "museum_bonus", {{"number", 50}}},
        {[&] { map.SendBuyMuseumItem("Vase"); }, "buy_museum_item", {{"item", "Vase"}}},
        {[&] { map.SendFortuneWheel(4, "Coins", 100); },
         "fortune_wheel",
         {{"lvl_num", 4}, {"item_type", "Coins"}, {"number", 100}}},
        {[] { AnalyticsTutorialCatcher::Inst()->SendTutorialStepStart(3); }, "", nullptr},
        {[&] { Send(platform::FocusChanged{false}); }, "lost_focus", nullptr},
        {[&] { Send(platform::FocusChanged{true}); }, "got_focus", nullptr},
    };
    for (const auto& [report, name, values] : cases) {
        report();
        const std::vector<std::string> names = TakeNames();
        if (name.empty()) {
            EXPECT_THAT(names, IsEmpty());
            continue;
        }
        EXPECT_THAT(names, ElementsAre(name));
        if (!values.is_null()) {
            // TakeNames has already emptied the list, so the report is made a second time to get
            // an event whose values can be read. The list is then cleared by hand, or the next
            // case would find this event's name too.
            report();
            EXPECT_EQ(OwnValues(*_sent.at(0).event), values) << name;
            _sent.clear();
        }
    }
    // The progress of 0.999 is cut to 99 and not rounded up to 100. Contains is used because the
    // other cases leave reports of their own, and this one is made twice.
    EXPECT_THAT(TakeMobileReports(),
                testing::Contains("level_finish level_number=4 level_count=7 result=leave time=12 progress=99 "
                                  "level_type=normal level_diff=easy"));
}

TEST_F(WorkersTest, ALevelStartCountsTheHoldingsBeforeItAndItsDifficulty) {
    {
        const auto transaction = _profiles->CreateSaveTransaction(false);
        transaction.VirtualGoods().SetGold(400);
    }
    // Has to follow the gold change: it fixes the holdings that BeforeLevel gives back, and the
    // 400 gold must be among them for the event's metacoins_before_start.
    _economy.StartNewLevel();
    // The last argument of the start decides the difficulty: -1 is reported as hard and 0 as easy.
    for (const auto& [karma, difficulty] : {std::pair(-1, "hard"), std::pair(0, "easy")}) {
        AnalyticsGameCatcher::Inst()->SendActionStart(4, 100, 7, karma);
        ASSERT_EQ(TakeNames(), std::vector<std::string>{"action_start"});
        EXPECT_THAT(TakeMobileReports(),
                    ElementsAre(fmt::format("level_start level_number=4 level_count=7 level_type=normal level_diff={}",
                                            difficulty)));
    }
    // The loop has taken its events, so one more start is sent to have an event to read. Its
    // expected value comes from the same holdings that the worker reads, which keeps the test free
    // of the calculator's exact rates.
    AnalyticsGameCatcher::Inst()->SendActionStart(4, 100, 7, 0);
    const int before = _economy.BeforeLevel()->CalculateMetaCoins();
    EXPECT_GE(before, 400);
    EXPECT_EQ(OwnValues(*_sent.at(0).event),
              Json({{"lvl_num", 4}, {"action_cost", 100}, {"metacoins_before_start", before}}));
}

TEST_F(WorkersTest, GoldSpentIsReportedWithItsCategoryButNotWhenItHasNone) {
    {
        const auto transaction = _profiles->CreateSaveTransaction(false);
        transaction.VirtualGoods().SetGold(100);
        ASSERT_TRUE(_coins.CoinsTryDec(30, profile::eConsDecCategory::UNDO, transaction));
        ASSERT_TRUE(_coins.CoinsTryDec(5, profile::eConsDecCategory::NONE, transaction));
    }
    // Both decreases succeed, but only the 30 for UNDO leaves an event. The 5 with category NONE
    // would otherwise show up as a second name.
    ASSERT_EQ(TakeNames(), std::vector<std::string>{"spend_gold"});
}

TEST_F(WorkersTest, AnAdEventCountsTheAdsBeforeItAndEachStartIsReportedAsAvailableAndStarted) {
    IAnalyticsAdCatcher& ads = *AnalyticsAdCatcher::Inst();
    for (int shown = 0; shown < 2; ++shown) {
        ads.SendInterstitial();
        ASSERT_EQ(_sent.size(), 2u);
        // The event carries the count from before this ad, and the stored count is one higher
        // afterwards: 0 and 1 on the first pass, 1 and 2 on the second.
        EXPECT_EQ(KvAnalyticsBroadcast::ToJson(*_sent[0].event).at("ad_views "), shown);
        EXPECT_EQ(platform::Current().settings.GetInt(Worker::SHOW_AD_COUNT_KEY), shown + 1);
        _sent.clear();
    }
    ads.SendRewardVideo();
    EXPECT_THAT(TakeNames(), ElementsAre("reward_video"));

    ads.SendRewardedVideoPlayStarted("free_coins");
    ads.SendRewardedVideoPlayComplete("free_coins", "cancel");
    // The single start call makes the first two reports, available with result success and started
    // with result start. The completion makes the third and passes its own result, cancel,
    // through.
    EXPECT_THAT(TakeMobileReports(),
                ElementsAre("video_ads_available ad_type=rewarded placement=free_coins result=success connection=true",
                            "video_ads_started ad_type=rewarded placement=free_coins result=start connection=true",
                            "video_ads_watch ad_type=rewarded placement=free_coins result=cancel connection=true"));
}

TEST_F(WorkersTest, OnlyTheDevicesFirstStorePurchaseIsAlsoReportedAsTheFirst) {
    const test::LogCapture log;
    // The payload is a JSON object written as a string inside the outer JSON, so its quotes are
    // escaped and it has to be parsed a second time.
    const std::string receipt =
        R"({"Store":"Desk","TransactionID":"t1","Payload":"{\"json\":\"{}\",\"Json\":\"{}\",\"Signature\":\"S\"}"})";
    ShopPurchase purchase{.itemName = "coins_1",
                          .currencyType = "real_money",
                          .revenue = *Decimal::Parse("4.99"),
                          .revenueUsd = *Decimal::Parse("5.49"),
                          .contentId = "coins_1",
                          .content = "real_money",
                          .currency = "EUR",
                          .orderId = "t1",
                          .receipt = receipt};
    AnalyticsPurchaseCatcher::Inst()->SendShopPurchase(purchase);
    // Reading the values leaves the list as it is, so TakeNames below still finds this event and
    // the first-purchase one after it.
    EXPECT_EQ(OwnValues(*_sent.at(0).event), Json({{"af_revenue", 4.99},
                                                   {"af_revenue_usd", 5.49},
                                                   {"af_content_id", "coins_1"},
                                                   {"af_content", "real_money"},
                                                   {"af_currency", "EUR"},
                                                   {"af_order_id", "t1"}}));
    EXPECT_THAT(TakeNames(), ElementsAre("af_purchase", "af_firstpurchase"));
    EXPECT_THAT(TakeMobileReports(),
                ElementsAre("payment_succeed inapp_id=coins_1 currency=EUR price=4.99 inapp_type=soft",
                            "revenue price=4.99 currency=EUR product_id=coins_1 receipt=attached"));

    // The same object is sent again as a subscription with a receipt that cannot be parsed. The
    // purchase event and both mobile reports still go out; only the receipt is left off the
    // revenue, and the type changes from soft to Subscriptions.
    purchase.isSubscription = true;
    purchase.receipt = "not JSON";
    AnalyticsPurchaseCatcher::Inst()->SendShopPurchase(purchase);
    EXPECT_THAT(TakeNames(), ElementsAre("af_purchase"));
    EXPECT_THAT(TakeMobileReports(),
                ElementsAre("payment_succeed inapp_id=coins_1 currency=EUR price=4.99 inapp_type=Subscriptions",
                            "revenue price=4.99 currency=EUR product_id=coins_1 receipt=none"));
    EXPECT_EQ(log.Warnings().size(), 2u) << "the receipt is unreadable for the revenue and for the A/B service";
    for (const std::string& line : log.All()) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("not JSON"))) << "no log line holds a receipt";
    }
}

TEST(WorkerPurchases, ASubscriptionsPeriodComesFromItsProductAndIsOneDayForAnUnknownOne) {
    // The number at the end of the product name is not the period: 15 stands for 30 days here. A
    // name that is not known falls back to 1.
    EXPECT_EQ(WorkerPurchases::SubscriptionPeriodDays("solitaire_ottra_subscr_15"), 30);
    EXPECT_EQ(WorkerPurchases::SubscriptionPeriodDays("solitaire_ottra_subscr_99"), 1);
}

TEST_F(WorkersTest, TheListsCloseAtTheStartAndTheAbWorkerReportsOnlyWhileItLives) {
    const test::LogCapture log;
    std::vector<Recording::Sent> late;
    // The system was started by the fixture, so this broadcast is refused and its list stays
    // empty. The second Init is refused as well, which makes the two warnings expected below.
    AnalyticsSystem::Inst()->PushBroadcast(std::make_shared<Recording>("late", late));
    AnalyticsSystem::Inst()->Init(misc::Session::Inst());
    EXPECT_EQ(log.Warnings().size(), 2u);

    // A static call that reaches the worker living in the system, so it can be made whether or not
    // there is one.
    WorkerABTests::FailToTakeBifurca();
    EXPECT_THAT(TakeNames(), ElementsAre("fail_to_take_bifurca_data"));
    EXPECT_THAT(late, IsEmpty());

    AnalyticsSystem::Inst()->Object().Destroy();
    // Frames are run after Destroy so that the object and its workers are gone before the static
    // call is repeated. That call must then do nothing.
    RunFrames();
    WorkerABTests::FailToTakeBifurca();
    EXPECT_THAT(TakeNames(), IsEmpty()) << "the workers are gone with their system";
}

class WorkersInTestsTest : public WorkersTest {
protected:
    WorkersInTestsTest() : WorkersTest(R"({"t1": "a", "t2": "b"})") {}
};

TEST_F(WorkersInTestsTest, APlayerInTestsGetsASummaryAndOneValueForEachTest) {
    // These reports were made while the fixture started the system, before the test body did
    // anything. There is one for each test that the player is in.
    EXPECT_THAT(TakeMobileReports(), ElementsAre("abtest t1=a", "abtest t2=b"));
    AnalyticsMapCatcher::Inst()->SendMuseumBonus(5);
    const Json json = KvAnalyticsBroadcast::ToJson(*_sent.at(0).event);
    EXPECT_EQ(json.at("ab_tests"), "t1_a,t2_b");
    // The summary t1_a,t2_b is one of the common properties, but the single abt_ values come after
    // those, so skipping the common count leaves them beside the event's own number.
    EXPECT_EQ(OwnValues(*_sent.at(0).event, COMMON_COUNT), Json({{"abt_t1", "a"}, {"abt_t2", "b"}, {"number", 5}}));
}

TEST(Param, AValueReadsAsAnyKindAndAWrongTextGivesZeroWithAWarningOnlyAcrossKinds) {
    const test::LogCapture log;
    EXPECT_EQ(Param("n", std::string("12")).ValueInt(), 12);
    EXPECT_EQ(Param("n", 5).ValueLong(), 5);
    // Text that holds a number, like "12" above, is converted without a warning. Text that does
    // not gives 0 and the one warning of this test.
    EXPECT_EQ(Param("n", std::string("abc")).ValueInt(), 0);
    EXPECT_THAT(log.Warnings(),
                ElementsAre(testing::HasSubstr("ValueInt incorrect parse value expected INT, real: STRING")));
    // A null pointer is taken as empty text, so a caller may pass one.
    EXPECT_EQ(Param("s", static_cast<const char*>(nullptr)).ValueString(), "");
    EXPECT_EQ(Param("d", *Decimal::Parse("4.99")).ValueString(), "4.99");
    // As its own kind.
    EXPECT_EQ(std::get<int>(Param("n", 5).ValueObject()), 5);
    EXPECT_EQ(std::get<std::string>(Param("s", std::string("5")).ValueObject()), "5");
    EXPECT_EQ(std::get<Decimal>(Param("d", *Decimal::Parse("4.99")).ValueObject()).ToString(), "4.99");
    EXPECT_EQ(log.Warnings().size(), 1U);
}

TEST(KvAnalyticsBroadcast, ValuesBecomeJsonByTheirKindAndALaterKeyReplacesAnEarlierInPlace) {
    struct Values final : events::Event {
        Values() : Event("values") {}
        std::vector<Param> Params() const override {
            // The key level is given twice, with 3 first and 4 last, to show what happens to a
            // duplicate.
            return {{"level", 3},
                    {"when", DateTime(638'000'000'000'000'000)},
                    {"paid", true},
                    {"price", *Decimal::Parse("4.99")},
                    {"big", std::int64_t{1} << 40},
                    {"level", 4}};
        }
    };
    // The repeated level keeps its first place and takes the last value, 4. The date and the
    // 64-bit number are both written as floating-point values: 1 << 40 becomes 1099511627776.0,
    // while the int stays whole.
    EXPECT_EQ(WriteJson(KvAnalyticsBroadcast::ToJson(Values())),
              R"({"level":4,"when":6.38e+17,"paid":true,"price":4.99,"big":1099511627776.0})");
}

}  // namespace
}  // namespace ottra::analytics
