/*
 * Runs the profile managers on a ProfileManager filled from small configuration tables, with a
 * virtual clock for time. The fixture binds the configuration, the profile and the shared managers
 * in DI, so the managers that a test creates locally work on the same data. Tests change the
 * profile through transactions, ask the managers for the outcome and compare the events gathered
 * in _heard, where the order matters as much as the content. One transaction can be open at a
 * time, so the helpers end theirs quickly; a test that holds one open does so to see a manager
 * refused or made to wait.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "profile/managers/DifficultyManager.h"
#include "profile/managers/GameLogManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/GoldenCardsManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/OfferManager.h"
#include "profile/managers/SessionProfileManager.h"
#include "profile/managers/SubscriptionDataManager.h"
#include "support/LogCapture.h"
#include "support/ServicesTest.h"
#include "support/TestConf.h"

namespace ottra::profile {
namespace {

using model::eBoost;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two chapters of two levels.
const test::Tables TABLES = {
    {"chapters", "id:int|end:int \n 1|2 \n 2|4"},
    {"chapter_1",
     "id:string|reward:string|count:int|pearls:int|needs:string \n Mill|Free_Undo|2|4| \n Inn|Coins|30|6|Mill"},
    {"chapter_2", "id:string|reward:string|count:int|pearls:int|needs:string \n Hut|Free_Rounds|1|0|"},
    {"no_way_wnd", "chapter:int:unique|pearls:int|coins:int \n 1|5|100"},
    {"levels", "Enter:int|Undo:int|Wild:int|Add_5_Cards:int \n 1000|30|7|11"},
    {"boosts", "Cut_Price:int|Windmill_Price:int|3WildCards_Price:int \n 200||50"},
    {"LevelsDifficulty",
     "LevelNum:int:unique|LoseBeforeWin:int|KarmaWinMin:int|KarmaWinMax:int|KarmaLoseMin:int|"
     "KarmaLoseMax:int|CustomWinChain:string \n 2|2|3|3|-2|1|"},
    {"golden_cards",
     "key:string:unique|value:int \n availabble_from_level|2 \n levels_range|5 \n gold_count|4 \n"
     "max_golden_per_level|2 \n max_golden_cards_in_stack|2"},
    {"lantree_offer_global", "key:string:unique|value:int \n open_level|2 \n life_time_s|60"},
    {"special_offer_global", "key:string:unique|value:int \n open_level|3 \n life_time_s|100 \n reduce_in_s|50"},
    {"game_log", "id:int|min_build_ver:string|coins_reward:int \n 1|1.5|1 \n 2|1.2.0|2 \n 3|1.1.0|500 \n 4|1.0.9|300"},
};

// Harvesting mock for the chapter test, which binds it in DI itself; the other tests run without a
// harvesting manager. The writable half is a separate mock because the interface hands it out as
// an object of its own.
struct Harvest : IHarvestingManager {
    struct Writable : IHarvestingManagerWritable {
        MOCK_METHOD(void, SetEnable, (), (override));
        MOCK_METHOD(void, SetToHarvest, (), (override));
        MOCK_METHOD(void, ResetTimer, (), (override));
        MOCK_METHOD(void, Harvest, (), (override));
        MOCK_METHOD(void, AddBonusTime, (int), (override));
        MOCK_METHOD(void, SpeedUpFromWheel, (), (override));
        MOCK_METHOD(void, SendUpdateCoins, (), (override));
    };

    MOCK_METHOD(bool, Enable, (), (const, override));
    MOCK_METHOD(DateTime, Time, (), (const, override));
    MOCK_METHOD(double, TimeToHarvesting, (), (const, override));
    MOCK_METHOD(bool, IsCanHarvest, (), (const, override));
    MOCK_METHOD(int, CalcCoins, (), (const, override));
    MOCK_METHOD(const Event<>&, OnUpdateCoins, (), (const, override));
    MOCK_METHOD(const Event<int>&, OnHarvest, (), (const, override));
    // Returns a move-only pointer, so an expectation has to pass its result with ByMove, and that
    // result can be given once.
    MOCK_METHOD(std::unique_ptr<IHarvestingManagerWritable>, GetWritable, (const IProfileWritable&), (override));
};

class ManagersTest : public test::ServicesTest, public INoMoneyBehaviour, public Lifetime {
protected:
    // The member managers are already constructed when this body runs, so their constructors
    // cannot count on the bindings made here. Managers created inside a test come later and can.
    // Those bound through Ref stay members of the fixture.
    ManagersTest() {
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<IProfile>(_profiles.LocalProfile());
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind(Ref(&_profiles));
        DI::Bind(Ref(&_goods));
        DI::Bind(Ref(&_coins));
        DI::Bind<IGameProgressManager>(Ref(&_progress));
        // The fixture plays the shop itself: when a payment lacks coins and may open the shop,
        // BuyMoney leaves "shop" in _heard.
        _coins.SetNoMoneyBehaviour(this);
        _profiles.OnSaveProfile().Subscribe(this, [this] { _heard.emplace_back("saved"); });
    }

    void BuyMoney() override { _heard.emplace_back("shop"); }

    /// Lasts to the end of the statement, and does not save.
    IProfileTransaction Edit() { return _profiles.CreateSaveTransaction(false); }
    // Empties the list as it returns it, so the next check sees just what happened since.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    // Sets both balances outright instead of adding to them, so a test need not know what was
    // there before. The transaction does not save, which keeps "saved" out of _heard.
    void Give(int gold, int pearls) {
        const auto transaction = Edit();
        transaction.VirtualGoods().SetGold(gold);
        transaction.VirtualGoods().SetPearls(pearls);
    }

    // Plays a level through with two stars. The three steps depend on each other: the level has to
    // be current before it can be completed, and completed before it moves to the finished ones.
    // The writable progress works through the transaction, so the transaction is declared first
    // and outlives it.
    void Win(int level) {
        const auto transaction = Edit();
        const auto progress = _progress.GetWritable(transaction);
        progress.ChangeCurrentLevel(level);
        progress.CompleteCurrentLevel(2);
        progress.MoveCurrentLevelToCompleted();
    }

    // Moves the clock and then runs frames, so that managers which check the time on updates get
    // to react. Skipping the clock alone would leave them as they were.
    void Wait(int seconds) {
        _platform.virtualClock->Skip(seconds);
        RunFrames();
    }

    // Has to stay above _profiles, which is constructed from it.
    std::shared_ptr<conf::Conf> _conf = test::MakeConf(TABLES);
    ProfileManager _profiles{_conf};
    VirtualGoodsManager _goods;
    CoinsManager _coins;
    GameProgressManager _progress;
    // One list for saves, shop openings and whatever a test subscribes to, so the order between
    // different events can be checked.
    std::vector<std::string> _heard;
};

TEST_F(ManagersTest, EachGoodIsItsOwnMemberOfTheProfile) {
    _goods.Pearls().OnUpdate().Subscribe(this, [this](int pearls) { _heard.push_back(std::to_string(pearls)); });
    auto transaction = _profiles.CreateSaveTransaction(true);
    auto goods = _goods.GetWritable(transaction);
    // Raised before each use, so the ten goods get 2 to 11 while gold gets 1 below. Different
    // amounts reveal two goods that share a member or are swapped.
    int amount = 1;
    for (auto* good :
         {&goods.Pearls(), &goods.FreeUndo(), &goods.FreeWilds(), &goods.FreeCards(), goods.GetBoost(eBoost::CUT),
          goods.GetBoost(eBoost::WIND_MILL), goods.GetBoost(eBoost::WILD_CARDS), &goods.FreeRounds(),
          &goods.DoubleCredits(), &goods.DoubleCreditsUsed()}) {
        good->SetValue(++amount);
        EXPECT_EQ(good->Value(), amount);
    }
    transaction.VirtualGoods().SetGold(1);
    transaction.Dispose();

    amount = 0;
    // Walks the stored members in order, gold first, and expects "1" to "11". This ties the list
    // above to the order of the stored layout.
    for (const Json& stored : _profiles.Profile().VirtualGoods().Serialize()) {
        EXPECT_EQ(stored, std::to_string(++amount));
    }
    // The pearls were set first, to 2, and their update is heard before the save.
    EXPECT_THAT(_heard, ElementsAre("2", "saved"));
    // The three boosts have goods of their own; a value outside them gives null, which a caller
    // must expect.
    EXPECT_EQ(_goods.GetBoost(static_cast<eBoost>(3)), nullptr);
}

TEST_F(ManagersTest, APaymentAndItsGoodsAreSavedTogetherOrRefused) {
    _coins.OnConsDec().Subscribe(
        this, [this](int coins, eConsDecCategory on) { _heard.push_back(fmt::format("{} {}", coins, on)); });
    const auto buy = [this](int price, bool mayOpenShop) {
        const auto deliver = [this](const IProfileWritable&) {
            // Notes the balance at the moment of delivery, which shows whether the coins were
            // already taken by then.
            _heard.push_back(fmt::format("{} left", _coins.Coins().Value()));
        };
        return _coins.CoinsTryDecAndOpenTransaction(price, eConsDecCategory::UNDO, deliver, mayOpenShop);
    };
    Give(100, 0);

    // Three payments of 101 from a balance of 100 all fail, but the shop opens twice: the first
    // call forbids it, the second allows it, and CoinsTryDec opens it without being asked.
    EXPECT_FALSE(buy(101, false));
    EXPECT_FALSE(buy(101, true));
    EXPECT_FALSE(_coins.CoinsTryDec(101, eConsDecCategory::WILD, Edit()));
    EXPECT_THAT(TakeHeard(), ElementsAre("shop", "shop"));
    {
        // While another transaction is open even an affordable price of 1 is refused. The shop
        // stays closed, since coins are not what is missing; a "shop" here would show up in the
        // next check.
        const auto other = Edit();
        EXPECT_FALSE(buy(1, true));
    }
    EXPECT_TRUE(buy(100, true));
    // The order is the point: coins are taken, the goods are delivered, both are saved at once,
    // and the spending is announced last.
    EXPECT_THAT(TakeHeard(), ElementsAre("0 left", "saved", "100 UNDO"));

    // An exception during delivery must reach the caller, close the transaction and save nothing.
    // A transaction left open would block the later ones.
    EXPECT_ANY_THROW(_coins.CoinsIncAndOpenTransaction(false, 5, [](const auto&) { throw std::runtime_error("x"); }));
    EXPECT_FALSE(_profiles.IsTransactionInProcess());
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(ManagersTest, LevelsOpenOneByOneAndTheGameGoesOnAfterTheLastChapter) {
    const auto harvest = std::make_shared<Harvest>();
    auto writable = std::make_unique<Harvest::Writable>();
    // Set before the writable mock is moved away. Both expectations allow a single call, so
    // harvesting is told once in the whole test although two chapters are completed.
    EXPECT_CALL(*writable, SendUpdateCoins);
    EXPECT_CALL(*harvest, GetWritable).WillOnce(testing::Return(testing::ByMove(std::move(writable))));
    DI::Bind<IHarvestingManager>(harvest);
    _progress.OnUpdateMaxOpenedLevelId().Subscribe(this,
                                                   [this](int level) { _heard.push_back(std::to_string(level)); });

    // The first levels of the two chapters, which hold levels 1 to 2 and 3 to 4.
    for (const int first : {1, 3}) {
        Win(first);
        // Winning the same level again must not open a further one: the expected list of opened
        // levels below has 2, 3 and 4 once each.
        Win(first);
        EXPECT_TRUE(_progress.CurrentLevel().IsFirstChapterLevel());
        EXPECT_FALSE(_progress.IsAllChaptersLevelComplete());
        Win(first + 1);
        EXPECT_TRUE(_progress.CurrentLevel().IsLastChapterLevel());
        EXPECT_TRUE(_progress.IsAllChaptersLevelComplete());
        _progress.GetWritable(Edit()).CompleteCurrentChapterAndOpenNew();
    }

    const test::LogCapture log;
    // Both chapters are finished and no third is configured, yet a replay of the last level must
    // go through without a warning.
    Win(4);
    EXPECT_THAT(_heard, ElementsAre("2", "3", "4"));
    EXPECT_EQ(_progress.CurrentChapterConf(), nullptr);
    // With no current chapter configuration, the level still finds its chapter by its own number:
    // 4 lies in chapter 2.
    EXPECT_EQ(_progress.CurrentLevel().ChapterId(), 2);
    EXPECT_FALSE(_progress.IsAllChaptersLevelComplete());
    EXPECT_FALSE(_progress.IsCanBuild("Hut"));
    EXPECT_TRUE(_progress.IsAllBuildingsBuilt());
    EXPECT_EQ(_progress.NeededGoldToBuildAllBuildings(), 0);
    // No building was built in this test. Those of the chapters left behind count as built: Mill
    // and Inn from the first, Hut from the second.
    EXPECT_EQ(_progress.GetAllBuiltBuildings().size(), 3);
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(ManagersTest, ABuildingCostsPearlsAndGrantsItsReward) {
    // The tables set no starting goods, so the reward is measured from whatever the profile begins
    // with.
    const int undos = _goods.FreeUndo().Value();
    Give(0, 3);
    // Mill costs 4 pearls, so 3 are not enough, and Inn, which needs Mill, stays locked.
    EXPECT_FALSE(_progress.GetWritable(Edit()).TryToBuildBuilding("Mill"));
    EXPECT_FALSE(_progress.IsDependencyBuildingBuilt("Inn"));

    Give(0, 4);
    // With exactly 4 pearls the building goes up, the balance drops to 0 and the two free undos
    // arrive.
    EXPECT_TRUE(_progress.GetWritable(Edit()).TryToBuildBuilding("Mill"));
    EXPECT_EQ(_goods.Pearls().Value(), 0);
    EXPECT_EQ(_goods.FreeUndo().Value(), undos + 2);
    EXPECT_TRUE(_progress.IsDependencyBuildingBuilt("Inn"));
    EXPECT_THAT(_progress.NotBuildBuildingsInCurrentChapter(), ElementsAre("Inn"));
}

TEST_F(ManagersTest, MissingPearlsAreBoughtInWholeSteps) {
    _progress.OnBuild().Subscribe(this, [this](const std::string& id) { _heard.push_back(id); });
    int paid = -1;
    // Mill and Inn cost 4 + 6 = 10 pearls, so 7 are missing. Pearls are sold in steps of 5 for 100
    // coins, which makes two steps and 200 coins, one more than there is. The refusal also resets
    // the price from -1 to 0.
    Give(199, 3);
    EXPECT_FALSE(_progress.GetWritable(Edit()).TryToBuildAllBuildingsWithCoins(paid));
    EXPECT_EQ(paid, 0);

    Give(250, 3);
    EXPECT_TRUE(_progress.GetWritable(Edit()).TryToBuildAllBuildingsWithCoins(paid));
    EXPECT_EQ(paid, 200);
    // From 250 coins 200 are paid, and building Inn grants 30.
    EXPECT_EQ(_coins.Coins().Value(), 50 + 30);
    // The rounding up affects the price alone: no surplus pearls from the second step stay behind.
    EXPECT_EQ(_goods.Pearls().Value(), 0);
    EXPECT_THAT(_heard, ElementsAre("Mill", "Inn"));
}

TEST_F(ManagersTest, KarmaTurnsKindAfterThePlannedLosses) {
    DifficultyManager difficulty;
    // Collects the different values of 60 draws. That is plenty to meet all four numbers of the
    // losing range, and the set lists them in ascending order.
    const auto draws = [&](int level) {
        std::set<int> seen;
        for (int i = 0; i < 60; ++i) {
            difficulty.GenerateKarma(level);
            seen.insert(difficulty.GetKarmaForLevel(level));
        }
        return seen;
    };
    // Level 1 has no row in the table and gets -1 every time.
    EXPECT_THAT(draws(1), ElementsAre(-1));
    // Level 2 plans two losses. After one attempt karma is still drawn from the losing range, -2
    // to 1; the second attempt switches it to the winning range, which is just 3.
    difficulty.GetWritable(Edit()).IncLevelAttempt(2);
    EXPECT_THAT(draws(2), ElementsAre(-2, -1, 0, 1));
    // Counts directly in the profile this time; the manager must see it as it saw its own.
    Edit().Difficulty().IncLevelAttempt(2);
    EXPECT_THAT(draws(2), ElementsAre(3));
    Edit().Difficulty().ResetLevelAttempt(2);
    EXPECT_EQ(draws(2).size(), 4);
    // A forced value overrides the levels without a row as well.
    difficulty.SetForcedKarma(9);
    EXPECT_THAT(draws(1), ElementsAre(9));
}

TEST_F(ManagersTest, GoldenCardsAreSpreadOverEachWindowOfStarts) {
    GoldenCardsManager golden;
    // Five starts match levels_range, so one call covers one whole window. The cards are read
    // before the start is written, because writing it moves on to the next place in the window.
    const auto window = [&] {
        std::vector<int> cards;
        for (int i = 0; i < 5; ++i) {
            cards.push_back(golden.CardsForLevel());
            golden.WriteLevelStart();
        }
        return cards;
    };
    // Golden cards begin at level 2, which is not open yet, so the first window stays empty
    // although its starts count.
    EXPECT_THAT(window(), testing::Each(0));
    // Opens level 2. The next window then spreads gold_count, 4 cards, over its five starts with
    // at most 2 on one.
    Win(1);
    // From the generator's formula, for the seeds 333988 and 333989. In the second window the reserve has room for one.
    EXPECT_THAT(window(), ElementsAre(1, 0, 1, 0, 2));
    golden.AddCard(model::eCardFace::UNKNOWN, false);
    EXPECT_THAT(window(), ElementsAre(1, 0, 1, 1, 0));
    EXPECT_THAT(_heard, IsEmpty());
}

TEST_F(ManagersTest, OffersFollowEachOtherAndThenAllowAds) {
    OfferManager offers;
    const auto activate = [&](int level) {
        offers.TryActivateOffer(Edit(), level);
        return offers.IsOfferActive();
    };
    // The first offer opens at level 2, the special one at level 3.
    EXPECT_FALSE(activate(1));
    EXPECT_TRUE(activate(2));
    EXPECT_EQ(offers.OfferType(), eOfferType::LANTREE_OFFER);
    EXPECT_EQ(offers.RemainingTime(), 60);
    Wait(60);
    EXPECT_FALSE(offers.IsOfferActive() || offers.IsCanShowAD());
    Wait(5);
    // The activation ran in a transaction that does not save, so the one save heard comes from the
    // manager ending the offer by itself.
    EXPECT_THAT(TakeHeard(), ElementsAre("saved"));

    // The first offer does not come twice, and level 2 is too low for the special one.
    EXPECT_FALSE(activate(2));
    EXPECT_TRUE(activate(3));
    EXPECT_EQ(offers.OfferType(), eOfferType::SPECIAL_OFFER_NONPAYER);
    offers.TryCompleteOffer(Edit());
    Edit().SetIsPayer(true);
    EXPECT_TRUE(offers.IsCanShowAD());
    // The special offer was completed without any virtual time passing, yet the next one waits 150
    // seconds: life_time_s 100 plus reduce_in_s 50. At 149 it is still refused.
    Wait(149);
    EXPECT_FALSE(activate(3));
    Wait(1);
    EXPECT_TRUE(activate(3));
    EXPECT_EQ(offers.OfferType(), eOfferType::SPECIAL_OFFER_PAYER);

    // Skips the whole life of the offer without running a frame, so the manager above cannot end
    // it. The new manager has to notice this from the stored end time.
    _platform.virtualClock->Skip(100);
    EXPECT_FALSE(OfferManager().IsOfferActive()) << "It ran out while the game was closed";
}

TEST_F(ManagersTest, AnOfferWaitsToEndWhileAnotherTransactionIsOpen) {
    OfferManager offers;
    auto held = Edit();
    offers.TryActivateOffer(held, 2);
    // Subscribed after the activation, so the ending is the one change that can be heard.
    offers.OnOfferChangeState().Subscribe(this, [this] { _heard.emplace_back("ended"); });

    const test::LogCapture log;
    // The 60 seconds are over, but ending the offer needs a transaction and one is still held. The
    // offer stays active until a frame after that one is disposed, and the waiting must not log
    // warnings.
    Wait(61);
    EXPECT_TRUE(offers.IsOfferActive());
    held.Dispose();
    Wait(1);
    EXPECT_THAT(_heard, ElementsAre("saved", "ended"));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(ManagersTest, GoodsCountAtTheirPriceAndPurchasesAtWhatWasPaid) {
    // The fixture does not bind the calculator, so it has to be in DI before the tallies are used.
    DI::Bind(std::make_shared<MetaCoinsCalculator>());
    _profiles.UpdateProfile(Json::parse(R"({"_virtualGoods": {"_gold": "100", "_freeUndo": "1", "_freeWilds": "2",
        "_freeCards": "3", "_boostCut": "0", "_boostWindMill": "9", "_boostWildCards": "2", "_freeRounds": "1"}})"),
                            0, false);
    // Two boosts in use at 200 each are the 2 * 200 in the second sum.
    _progress.GetWritable(Edit()).UseBoosts({eBoost::CUT, eBoost::CUT});

    MetaCoinsGlobalContainer tallies;
    tallies.StartNewLevel();
    // Gold counts as it is, one undo at 30, two wilds at 7, two wild-card boosts at 50 and one
    // free round at the entry price of 1000: 1244. The nine windmill boosts have a blank price and
    // add nothing.
    EXPECT_EQ(tallies.BeforeLevel()->CalculateMetaCoins(), 100 + 30 + 2 * 7 + 2 * 50 + 1000);

    // The undo paid with 40 coins counts as 40. The one paid with 0 counts at its table price of
    // 30, and so do the additional cards at 11.
    tallies.Spend()->IncUndo(1, 40);
    tallies.Spend()->IncUndo(1, 0);
    tallies.Spend()->IncAdditionalCards(1, 0);
    EXPECT_EQ(tallies.Spend()->UndoCount(), 2);
    EXPECT_EQ(tallies.Spend()->CalculateMetaCoins(), 2 * 200 + 40 + 30 + 11);

    Win(1);
    // Winning the level uses up the active boosts.
    EXPECT_THAT(_progress.ActiveBoosts(), IsEmpty());
}

TEST_F(ManagersTest, AnUpdateEarnsEachReachedEntryOnce) {
    GameLogManager log;
    EXPECT_FALSE(log.IsNeedToTakeReward());

    // Starts from zero coins, so the balances below are the rewards alone.
    Give(0, 0);
    Edit().GameLog().ChangeFirstGameVer("1.0.5");
    _platform.device.applicationVersion = "1.1.0";
    // Between 1.0.5 and 1.1.0 lie two entries, worth 500 and 300. One call takes one of them, so
    // the balance goes to 500 and then to 800, and a third call finds nothing. Entries 1.5 and
    // 1.2.0 are newer than the game and would show as an extra 1 or 2.
    for (const int gold : {500, 800}) {
        EXPECT_TRUE(log.GetWritable(Edit()).TryToTakeNewVersionReward());
        EXPECT_EQ(_coins.Coins().Value(), gold);
    }
    EXPECT_FALSE(log.GetWritable(Edit()).TryToTakeNewVersionReward());
}

TEST_F(ManagersTest, OnlyASubscriptionOnceBoughtComesBack) {
    SubscriptionDataManager subscription;
    // Nothing was ever bought, so there is nothing to activate and no save either.
    subscription.TryActivateSubscription();
    EXPECT_THAT(_heard, IsEmpty());

    subscription.SetSubscription("T", "P");
    subscription.DeactivateSubscription();
    EXPECT_FALSE(subscription.ActiveSubscription());
    // Deactivating hides the subscription but keeps both ids, so it comes back unchanged.
    subscription.TryActivateSubscription();
    EXPECT_THAT(subscription.ActiveSubscription(), testing::Optional(testing::FieldsAre("T", "P")));
}

TEST_F(ManagersTest, TheInstallEventBelongsToTheFirstSession) {
    // Both lines create a new manager, so the second answer rests on state that outlives the first
    // object.
    EXPECT_FALSE(SessionProfileManager().IsInstallEventSent());
    EXPECT_TRUE(SessionProfileManager().IsInstallEventSent());
}

}  // namespace
}  // namespace ottra::profile
