/*
 * Tests the museum's and the harvest's rules without a scene: which rooms and exhibits are open,
 * what a purchase grants, and when and how much the visitors pay. Small tables written here supply
 * round numbers, and one derived fixture switches to the shipped configuration. Changes go through
 * short profile transactions, while the clock is moved by hand so that waiting times can be
 * checked to the second. The harvest's remaining time is its current period less the time since
 * the last reset, and most of the expected figures follow from that.
 */
#include <gmock/gmock.h>

#include "core/RealTimeSystem.h"
#include "museum/HarvestingManager.h"
#include "museum/MuseumManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "support/LogCapture.h"
#include "support/ServicesTest.h"
#include "support/SubscriptionStore.h"
#include "support/TestConf.h"

namespace ottra::museum {
namespace {

using testing::ElementsAre;

/// Three rooms; the second has four exhibits, the last two depending on the first of the room.
const test::Tables TABLES = {
    {"museum_items",
     "item_id:string:unique|dependency_id:string|level:int|price:int|room:int|visitor_bonus_inc:int|"
     "effect2_type:string|amount:int \n"
     "Museum_01||0|0|1|0|Hourly_Bonus|0 \n"
     "Museum_02|Museum_01|12|5|2|0|Free_Undo|3 \n"
     "Museum_03|Museum_02|0|5|2|0|Coins|1500 \n"
     "Museum_04|Museum_02|0|5|2|0|Double_Reward|2 \n"
     "Museum_05|Nowhere|0|5|2|5|| \n"
     "Museum_06||0|5|3|0|Visitor_Bonus|0 \n"
     "Museum_07||0|5|3|0|Free_Rounds|4 \n"
     "Museum_08||0|5|3|0|Free_Wild_Cards|2 \n"
     "Museum_09||0|5|3|0|Made_Up|1"},
    {"visitors_bonus_misc", "name:string|int_value:int|min:int|hour:int \n period|3600|10|2 \n base_coins|100||"},
    {"chapters", "id:int|end:int|visitor_bonus:int \n 1|2|20 \n 2|4|30 \n 3|6|40"},
};

using test::SubscriptionStore;

/// The museum and its harvest over the real profile, configuration, goods and clock.
class MuseumTest : public test::ServicesTest, public Lifetime {
protected:
    MuseumTest() {
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind(Ref(&_profiles));
        DI::Bind(Ref(&_goods));
        DI::Bind(Ref(&_coins));
        DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
        DI::Bind<IMuseumManager>(_museum);
        DI::Bind<profile::IHarvestingManager>(_harvest);
    }

    profile::IProfileTransaction Edit() { return _profiles.CreateSaveTransaction(false); }

    // Records the purchase and applies the effects in one transaction. Nothing here checks level,
    // price or dependency, so tests can buy in whatever order they need. The id has to exist, as
    // the item is used unchecked.
    void Buy(std::string_view id) {
        const auto transaction = Edit();
        const auto item = _museum->ItemById(id);
        _museum->GetWritable(transaction)->BuyItem(*item);
        for (const auto& effect : item->Effects()) {
            effect->Apply(transaction);
        }
    }

    void CompleteLevels(int count) {
        for (int level = 1; level <= count; ++level) {
            // Each level gets its own transaction, which ends before the next pass opens another.
            const auto transaction = Edit();
            const auto progress = _progress.GetWritable(transaction);
            progress.ChangeCurrentLevel(level);
            progress.CompleteCurrentLevel(3);
            progress.MoveCurrentLevelToCompleted();
        }
    }

    static std::vector<std::string> Ids(const MuseumItems& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) {
            ids.push_back(item->Id());
        }
        return ids;
    }

    std::shared_ptr<conf::Conf> _conf = test::MakeConf(TABLES);
    // Takes the configuration declared just above, so the order of these two members matters.
    profile::ProfileManager _profiles{_conf};
    profile::VirtualGoodsManager _goods;
    profile::CoinsManager _coins;
    profile::GameProgressManager _progress;
    std::shared_ptr<MuseumManager> _museum = std::make_shared<MuseumManager>();
    std::shared_ptr<HarvestingManager> _harvest = std::make_shared<HarvestingManager>();
};

TEST_F(MuseumTest, RoomsOpenOneAfterAnother) {
    EXPECT_EQ(_museum->RoomsCount(), 3);
    EXPECT_EQ(_museum->LastOpenRoomId(), 1);
    EXPECT_FALSE(_museum->IsRoomComplete(1));
    // The first room has a single exhibit, so this one purchase completes it and opens the second.
    Buy("Museum_01");
    EXPECT_EQ(_museum->LastOpenRoomId(), 2);

    for (const auto* id : {"Museum_02", "Museum_03", "Museum_04"}) {
        Buy(id);
    }
    // Three of the room's four exhibits are bought: 3 / 4 = 0.75.
    EXPECT_FLOAT_EQ(_museum->GetRoomCompleteness(2), 0.75f);
    EXPECT_FALSE(_museum->IsRoomComplete(2));
    // For a room that does not exist the two answers differ: its completeness is 0, yet it counts
    // as complete. Do not derive one from the other.
    EXPECT_FLOAT_EQ(_museum->GetRoomCompleteness(7), 0.0f);
    EXPECT_TRUE(_museum->IsRoomComplete(7));
    EXPECT_THAT(Ids(_museum->BoughtItems(2)), ElementsAre("Museum_02", "Museum_03", "Museum_04"));
    // Museum_05 is the only exhibit of the room not bought yet, so it is the only one left to
    // show.
    EXPECT_THAT(Ids(_museum->CanShowItems(2)), ElementsAre("Museum_05"));

    for (const auto& item : _museum->Items()) {
        if (!item->IsBought()) {
            Buy(item->Id());
        }
    }
    // With everything bought the last open room stays at 3 and does not run past the end.
    EXPECT_EQ(_museum->LastOpenRoomId(), _museum->RoomsCount());
    EXPECT_THAT(_museum->CanShowItems(), testing::IsEmpty());
}

TEST_F(MuseumTest, AnExhibitNeedsItsLevelsAndItsDependency) {
    const auto item = _museum->ItemById("Museum_02");
    // Museum_02 asks for 12 completed levels, so 11 fall just short.
    CompleteLevels(11);
    EXPECT_FALSE(item->IsCanBuyWithoutDependency());
    CompleteLevels(12);
    EXPECT_TRUE(item->IsCanBuyWithoutDependency());
    EXPECT_FALSE(item->IsCanBuy());
    // The list leaves dependencies aside: Museum_02 is in it before Museum_01 is bought, and so
    // are the two exhibits that depend on Museum_02.
    EXPECT_THAT(Ids(_museum->CanBuyItems(2)), ElementsAre("Museum_02", "Museum_03", "Museum_04", "Museum_05"));

    Buy("Museum_01");
    EXPECT_TRUE(item->IsCanBuy());
    EXPECT_EQ(*item->Dependency(), *_museum->ItemById("Museum_01"));
    // The table names a dependency that is no exhibit. It is treated as none, so it does not block
    // the purchase.
    EXPECT_EQ(_museum->ItemById("Museum_05")->Dependency(), nullptr);
    EXPECT_TRUE(_museum->ItemById("Museum_05")->IsCanBuy());
    EXPECT_EQ(_museum->ItemById("Museum_31"), nullptr);
    // Museum_02 is the only exhibit with level 12 and none has level 11, so something new appears
    // at 12 and nothing at 11.
    EXPECT_TRUE(_museum->IsHaveNewItems(12));
    EXPECT_FALSE(_museum->IsHaveNewItems(11));
}

TEST_F(MuseumTest, OnlyBuyingAnExhibitRaisesTheEvent) {
    std::vector<std::string> heard;
    _museum->OnBuyItem().Subscribe(this, [&](const IMuseumItem& item) { heard.push_back(item.Id()); });
    {
        const auto transaction = Edit();
        auto writable = _museum->GetWritable(transaction);
        // Buying by item raises the event, while buying by id, as on the next line, records the
        // exhibit silently. Code that listens for purchases depends on which one is called.
        writable->BuyItem(*_museum->ItemById("Museum_03"));
        writable->BuyItem("Museum_04");
        writable->MarkFirstWindowAsShowed();
    }
    EXPECT_THAT(heard, ElementsAre("Museum_03"));
    EXPECT_TRUE(_museum->IsBought("Museum_04"));
    EXPECT_TRUE(_museum->IsFirstWindowShowed());
}

TEST_F(MuseumTest, TheFirstExhibitStartsTheHarvestOnce) {
    const auto first = _museum->ItemById("Museum_01");
    // The assertion comes first because the next check reads the last effect, which needs a list
    // that is not empty.
    ASSERT_EQ(first->Effects().size(), 2);
    EXPECT_EQ(first->Effects().back()->Description(), "A bag of coins from the visitors every hour");
    EXPECT_FALSE(_harvest->Enable());
    Buy("Museum_01");
    EXPECT_TRUE(_harvest->Enable());
    EXPECT_TRUE(_harvest->IsCanHarvest());

    // Starts the countdown, so that a second purchase would show if it made the harvest ready
    // again. The full 3600 seconds prove that it does not.
    _harvest->GetWritable(Edit())->ResetTimer();
    Buy("Museum_01");
    EXPECT_DOUBLE_EQ(_harvest->TimeToHarvesting(), 3600);
}

TEST_F(MuseumTest, EachEffectGrantsWhatItSays) {
    // One purchase and its expected result: the amount is read before and after, and the
    // difference has to equal the grant. A null description means that the exhibit has no effects
    // at all, as with the unknown type of Museum_09.
    struct Case {
        const char* id;
        std::function<int()> amount;
        int grant;
        const char* description;
    };
    const std::vector<Case> cases = {
        {"Museum_02", [&] { return _goods.FreeUndo().Value(); }, 3, "3 free undos"},
        {"Museum_03", [&] { return _coins.Coins().Value(); }, 1500, "1500 coins at once"},
        {"Museum_04", [&] { return _goods.DoubleCredits().Value(); }, 2, "Double coins for your next 2 wins"},
        {"Museum_05", [&] { return _coins.Coins().Value(); }, 0, "Visitors leave 5 more coins"},
        {"Museum_07", [&] { return _goods.FreeRounds().Value(); }, 4, "4 levels to play without an entry price"},
        {"Museum_08", [&] { return _goods.FreeWilds().Value(); }, 2, "2 free wild cards"},
        {"Museum_09", [&] { return _coins.Coins().Value(); }, 0, nullptr},
    };
    for (const auto& [id, amount, grant, description] : cases) {
        SCOPED_TRACE(id);
        const auto item = _museum->ItemById(id);
        const auto& effects = item->Effects();
        ASSERT_EQ(effects.size(), description != nullptr ? 1 : 0);
        // Read anew for each case, since the purchases add up in the same profile.
        const int before = amount();
        Buy(id);
        EXPECT_EQ(amount(), before + grant);
        if (description != nullptr) {
            EXPECT_EQ(effects.back()->Description(), description);
        }
    }
}

TEST_F(MuseumTest, TheVisitorBonusShortensThePeriodForItsHours) {
    EXPECT_EQ(_museum->ItemById("Museum_06")->Effects().back()->Description(),
              "Visitors come every 10 minutes for 2 hours");
    Buy("Museum_01");
    _harvest->GetWritable(Edit())->ResetTimer();
    _platform.virtualClock->Skip(300);
    // 3600 seconds less the 300 that have passed.
    EXPECT_DOUBLE_EQ(_harvest->TimeToHarvesting(), 3300);
    Buy("Museum_06");
    // The bonus shortens the period to 10 minutes and keeps the time already waited: 600 - 300 =
    // 300.
    EXPECT_DOUBLE_EQ(_harvest->TimeToHarvesting(), 300);
    _platform.virtualClock->Skip(2 * 3600);
    // After two hours the bonus is over and the full period applies again. The result is -3900; a
    // negative time means that the harvest is overdue, and it is not cut off at 0.
    EXPECT_DOUBLE_EQ(_harvest->TimeToHarvesting(), 3600 - 300 - 2 * 3600);
}

class ShippedMuseumTest : public MuseumTest {
protected:
    // The base constructor has already bound the small tables, and this replaces them. It works
    // because the museum looks up its configuration when asked and not when constructed. The
    // profile manager keeps the one it was given.
    ShippedMuseumTest() { DI::Bind<conf::IConf>(_shipped); }

    std::shared_ptr<conf::Conf> _shipped = test::MakeConf();
};

TEST_F(ShippedMuseumTest, EveryShippedExhibitTellsWhatItGrants) {
    const auto items = _museum->Items();
    ASSERT_EQ(items.size(), 30);
    for (const auto& item : items) {
        SCOPED_TRACE(item->Id());
        // Stops here for an exhibit without effects, because reading the last one of an empty list
        // is undefined.
        ASSERT_FALSE(item->Effects().empty());
        const std::string text = item->Effects().back()->Description();
        EXPECT_NE(text, "UNKNOWN");
        EXPECT_EQ(text.find('['), std::string::npos) << text;
    }
    EXPECT_EQ(_museum->ItemById("Museum_01")->Dependency(), nullptr);
    EXPECT_EQ(_museum->ItemById("Museum_01")->Room(), 1);
}

TEST_F(MuseumTest, TheHarvestWaitsItsPeriodWhichABonusShortens) {
    EXPECT_FALSE(_harvest->Enable());
    // Ready does not mean switched on: a harvest that was never enabled already reports that it
    // can be collected. Callers need to look at both.
    EXPECT_TRUE(_harvest->IsCanHarvest());
    // Making the harvest ready must not switch it on as a side effect.
    _harvest->GetWritable(Edit())->SetToHarvest();
    EXPECT_FALSE(_harvest->Enable());

    _harvest->GetWritable(Edit())->SetEnable();
    _harvest->GetWritable(Edit())->ResetTimer();
    _platform.virtualClock->Skip(1800);
    EXPECT_DOUBLE_EQ(_harvest->TimeToHarvesting(), 1800);
    // The same remaining 1800 seconds, given as a point in time.
    EXPECT_EQ(_harvest->Time(), RealTimeSystemSimple::Inst()->TimeUtc() + TimeSpan::FromSeconds(1800));

    // With a bonus the period is 600 seconds, and 1800 have passed, so the harvest is ready at
    // once.
    _harvest->GetWritable(Edit())->AddBonusTime(7200);
    EXPECT_TRUE(_harvest->IsCanHarvest());
    // A new bonus replaces the running one and is not added to it. After 100 seconds the 60 are
    // over, and the full period leaves 3600 - 1900 = 1700. Had the times been summed, the harvest
    // would still be ready.
    _harvest->GetWritable(Edit())->AddBonusTime(60);
    _platform.virtualClock->Skip(100);
    EXPECT_DOUBLE_EQ(_harvest->TimeToHarvesting(), 1700);

    _harvest->GetWritable(Edit())->SetToHarvest();
    EXPECT_TRUE(_harvest->IsCanHarvest());
}

TEST_F(MuseumTest, AHarvestPaysMoreForEachClosedChapterOnlyWhenReadyAndTwiceUnderASubscription) {
    SubscriptionStore store;
    // The store takes the place of the purchase manager, so the test can switch the subscription
    // on by a flag.
    DI::UnBind<iap::IPurchaseManager>();
    DI::Bind<iap::IPurchaseManager>(Ref<iap::IPurchaseManager>(&store));
    std::vector<int> paid;
    _harvest->OnHarvest().Subscribe(this, [&](int coins) { paid.push_back(coins); });
    {
        const auto transaction = Edit();
        transaction.GameProgress().SetCurrentChapter(3);
    }
    ASSERT_EQ(_progress.CurrentChapterId(), 3);
    // In chapter 3 the first two are closed: 100 + 20 + 30 = 150. The 40 of the current chapter
    // does not count yet.
    EXPECT_EQ(_harvest->CalcCoins(), 150);

    _harvest->GetWritable(Edit())->SetEnable();
    const int coins = _coins.Coins().Value();
    _harvest->GetWritable(Edit())->Harvest();
    // The first harvest restarted the countdown, so this second one pays nothing and raises no
    // event.
    _harvest->GetWritable(Edit())->Harvest();
    EXPECT_EQ(_coins.Coins().Value(), coins + 150);
    EXPECT_THAT(paid, ElementsAre(150));
    EXPECT_DOUBLE_EQ(_harvest->TimeToHarvesting(), 3600);

    store.isSubscribed = true;
    _platform.virtualClock->Skip(3600);
    // The calculated amount leaves the subscription out. Doubling happens at the harvest, which
    // pays and reports 300, so the balance is up by 150 + 300 = 450.
    EXPECT_EQ(_harvest->CalcCoins(), 150);
    _harvest->GetWritable(Edit())->Harvest();
    EXPECT_EQ(_coins.Coins().Value(), coins + 450);
    EXPECT_THAT(paid, ElementsAre(150, 300));
}

TEST_F(MuseumTest, TheWheelRestartsAPendingHarvestAndKeepsAReadyOne) {
    _harvest->GetWritable(Edit())->SetEnable();
    // The harvest is ready at this point and has to stay so, while the bonus still runs for two
    // hours from now.
    _harvest->GetWritable(Edit())->SpeedUpFromWheel();
    EXPECT_TRUE(_harvest->IsCanHarvest());
    EXPECT_EQ(_profiles.Profile().Harvesting().BonusTime(),
              RealTimeSystemSimple::Inst()->TimeUtc() + TimeSpan::FromHours(2));

    _harvest->GetWritable(Edit())->ResetTimer();
    _platform.virtualClock->Skip(300);
    _harvest->GetWritable(Edit())->SpeedUpFromWheel();
    // A pending harvest starts over with the short period, so the full 600 seconds remain. The
    // visitor bonus of an exhibit would keep the 300 already waited and leave only 300.
    EXPECT_DOUBLE_EQ(_harvest->TimeToHarvesting(), 600);
}

}  // namespace
}  // namespace ottra::museum
