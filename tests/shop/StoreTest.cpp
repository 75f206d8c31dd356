/*
 * Drives real shop managers and the desktop store's test window through purchases, restarts and
 * subscription offers. Launch rebuilds the scene, the profile and the managers over one
 * configuration, so a restart keeps only what was saved or what the store still remembers. Buy
 * locks input and opens the dialog; a tap, a key or a direct click answers it, and the following
 * frames carry the result to the shop, which changes the profile. Tests read balances before
 * acting and compare differences, because the starting profile has values of its own.
 */
#include <gmock/gmock.h>

#include "analytics/IAnalyticsPurchaseCatcher.h"
#include "app/Components.h"
#include "core/RealTimeSystem.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "museum/HarvestingManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/OfferManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "shop/SubscriptionManager.h"
#include "shop/store/DesktopStore.h"
#include "shop/store/PurchaseManagerStore.h"
#include "shop/store/StoreSetUp.h"
#include "shop/store/TestPurchaseWindow.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestConf.h"
#include "ui/InputLock.h"
#include "windows/shopitems/IShopManager.h"

namespace ottra::iap::store {
namespace {

using testing::ElementsAre;

constexpr const char* SCENE = R"(
    <scene>
      <object name="UiServices" from="kit/UiServices"/>
      <object name="Services"><RealTimeSystemSimple/><PurchaseManagerStore/></object>
    </scene>)";

const Purchase COINS{"solitaire_ottra_coins_1", eProductType::CONSUMABLE};
const Purchase WEEK{"solitaire_ottra_subscr_8", eProductType::SUBSCRIPTION};

/// The game's shop and the desktop store over the real configuration and profile. The player's folder lasts across
/// the runs of one test.
class StoreTest : public test::EngineTest, public Lifetime {
protected:
    // The configuration and the scene text must be ready before Launch, which hands the first to
    // the profile manager and loads the second by its name.
    explicit StoreTest(const test::Tables& tables = {}) : EngineTest(app::RegisterComponents) {
        _conf = test::MakeConf(tables);
        ProvideScene("Store", SCENE);
        Launch();
    }
    ~StoreTest() override { DI::UnBindAll(); }

    /// Starts the game anew, as a restart does; `isNewProcess` also ends the connection to the store.
    void Launch(bool isNewProcess = false) {
        // Ending the process comes first, so that the store set up below has to connect afresh.
        // Without it, the new managers join the connection that is still running, which is the
        // other kind of restart the tests need.
        if (isNewProcess) {
            DesktopStore::EndProcess();
        }
        // Old bindings go before anything is built, so no new manager can pick up one from the
        // previous run. The configuration and the profile are then bound ahead of the managers,
        // whose constructors are given neither.
        DI::UnBindAll();
        LoadScene("Store");
        _profiles = std::make_shared<profile::ProfileManager>(_conf);
        _profiles->Load();
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles->LocalProfile());
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind(_profiles);
        DI::Bind(_goods = std::make_shared<profile::VirtualGoodsManager>());
        DI::Bind(_coins = std::make_shared<profile::CoinsManager>());
        DI::Bind<profile::IGameProgressManager>(_progress = std::make_shared<profile::GameProgressManager>());
        DI::Bind<profile::IHarvestingManager>(_harvest = std::make_shared<museum::HarvestingManager>());
        DI::Bind(std::make_shared<profile::OfferManager>());
        DI::Bind<windows::IShopManager>(std::make_shared<windows::ShopManager>());
        DI::Bind<managers::IShopManager>(_shop = std::make_shared<managers::ShopManager>(false));
        DI::Bind<managers::ISubscriptionManager>(_subscriptions = std::make_shared<managers::SubscriptionManager>());
        // The store is set up last, when both shops that take its purchases are bound. The frames
        // that follow let a payment left over from an earlier run be granted before Launch
        // returns, so tests may read the balance straight away.
        SetUpStore();
        _store = DI::Get<IPurchaseManager>();
        RunFrames(3);
    }

    /// Starts buying under the shop's lock, as the shop's popups do.
    void Buy(const Purchase& purchase) {
        // The lock is counted under its key, so the callback has to unlock with the same
        // "ShopManager". If the store never answered, input would stay locked, which is what the
        // tests' checks of IsGuiEnabled look for.
        InputLock::LockAll("ShopManager", InputLock::eBackground::BACKGROUND_LOADING_ICON);
        _store->Buy(purchase, Guard([this] {
                        InputLock::UnLockAll("ShopManager");
                        ++_ended;
                    }));
        RunFrames();
    }

    // The window is looked up anew on each call and null means that no purchase is being asked
    // about, so tests use the result both to reach the dialog and to check that it has closed.
    Ref<TestPurchaseWindow> Dialog() const {
        const auto object = SceneObject::Find("TestPurchaseWindow");
        return object ? object->GetComponent<TestPurchaseWindow>() : nullptr;
    }

    int Coins() const { return _coins->Coins().Value(); }

    // Sends a real tap to the middle of the named object, converted to screen coordinates by the
    // camera of its layer, so the input lock takes part. OnBuyClick skips that path. The dialog
    // must be open and must contain the name.
    void TapOn(std::string_view name) {
        const SceneObject& object = *Dialog()->Object().FindDescendant(name);
        Tap(Camera::ForLayer(object.Layer())->WorldToScreen(object.GetTransform().WorldBounds().Center()));
    }

    std::shared_ptr<conf::Conf> _conf;
    // Launch replaces everything from here to the store, so a manager or a value fetched before a
    // restart says nothing about the run after it.
    std::shared_ptr<profile::ProfileManager> _profiles;
    std::shared_ptr<profile::VirtualGoodsManager> _goods;
    std::shared_ptr<profile::CoinsManager> _coins;
    std::shared_ptr<profile::GameProgressManager> _progress;
    std::shared_ptr<museum::HarvestingManager> _harvest;
    std::shared_ptr<managers::ShopManager> _shop;
    std::shared_ptr<managers::SubscriptionManager> _subscriptions;
    Ref<IPurchaseManager> _store;
    // Counts the purchases whose caller got an answer, be it bought, cancelled or refused. An
    // attempt cut short by a restart adds nothing.
    int _ended = 0;
};

TEST_F(StoreTest, ABoughtItemIsGrantedOnceAndSavedWithThePayersMark) {
    ASSERT_TRUE(_store->IsInit());
    EXPECT_EQ(_store->GetProduct(COINS)->LocalizedPriceString(), "$0.99");
    const int coins = Coins();
    Buy(COINS);
    ASSERT_TRUE(Dialog());
    EXPECT_FALSE(InputLock::IsGuiEnabled());

    TapOn("Buy");  // Above the lock's layer, as a phone's store is.
    RunFrames(3);
    EXPECT_FALSE(Dialog());
    EXPECT_EQ(Coins(), coins + 5000);
    EXPECT_EQ(_ended, 1);
    EXPECT_TRUE(InputLock::IsGuiEnabled());

    // A new process asks the store again, so a purchase that was not finished there would be
    // granted a second time and give 10000 more instead of 5000. The payer's mark is now read from
    // the reloaded profile, which shows that it was saved.
    Launch(true);
    RunFrames(3);
    EXPECT_EQ(Coins(), coins + 5000);
    EXPECT_TRUE(_profiles->Profile().IsPayer());
}

/// Keeps the store purchases that are reported.
class PurchaseReports final : public analytics::IAnalyticsPurchaseCatcher, public Lifetime {
public:
    void SendShopPurchase(const analytics::ShopPurchase& purchase) override { purchases.push_back(purchase); }

    std::vector<analytics::ShopPurchase> purchases;
};

TEST_F(StoreTest, AGrantIsReportedToTheAnalyticsOnceWithTheStoresValues) {
    PurchaseReports reports;
    // Bound after Launch has built the shop, so the grant has to find the catcher at the time of
    // the purchase.
    DI::Bind<analytics::IAnalyticsPurchaseCatcher>(Ref<analytics::IAnalyticsPurchaseCatcher>(&reports));
    Buy(COINS);
    Dialog()->OnBuyClick();
    RunFrames(3);
    ASSERT_EQ(reports.purchases.size(), 1u);
    const analytics::ShopPurchase& reported = reports.purchases.front();
    EXPECT_EQ(reported.itemName, COINS.ProductID());
    EXPECT_EQ(reported.contentId, COINS.ProductID());
    EXPECT_EQ(reported.currencyType, "real_money");
    EXPECT_EQ(reported.revenue.ToString(), "0.99");
    // The revenue above is the store's own price, while the value in dollars comes from the
    // configuration's entry for the same product.
    EXPECT_EQ(reported.revenueUsd,
              Decimal::FromDouble(_conf->Purchases().GetItemByStoreId(COINS.ProductID())->PriceUsd()));
    EXPECT_EQ(reported.currency, "USD");
    EXPECT_FALSE(reported.orderId.empty());
    EXPECT_FALSE(reported.isSubscription);
    ASSERT_TRUE(reported.receipt);
    EXPECT_THAT(*reported.receipt, testing::HasSubstr(reported.orderId));
}

TEST_F(StoreTest, APurchasePaidBeforeTheGameClosedIsGrantedOnceInTheNextRun) {
    const int coins = Coins();
    Buy(COINS);
    Dialog()->OnBuyClick();
    // No frame runs between the click and the restart, so the first run never hears of the payment
    // and the grant has to come from the next one.
    Launch(true);  // Before the store has reported the payment.
    EXPECT_EQ(Coins(), coins + 5000);
    // The caller belonged to the run that ended: the coins arrive without its callback.
    EXPECT_EQ(_ended, 0);

    // A third run finds nothing left to grant: the balance is still 5000 above the start, not
    // 10000.
    Launch(true);
    EXPECT_EQ(Coins(), coins + 5000);
}

TEST_F(StoreTest, ACancelledPurchaseGrantsNothingAndFreesInput) {
    const int coins = Coins();
    // Three ways to leave the dialog: its button, the key, and a restart within the same process.
    // The last one runs no callback, yet input must be free after it too.
    for (const auto& cancel : std::vector<std::function<void()>>{
             [this] { TapOn("Cancel"); }, [this] { PressKey("Escape"); }, [this] { Launch(); }}) {
        Buy(COINS);
        cancel();
        RunFrames(3);
        EXPECT_FALSE(Dialog());
        EXPECT_TRUE(InputLock::IsGuiEnabled());
    }
    EXPECT_EQ(_ended, 2);  // The third attempt's caller went with the restart.
    // A payment wrongly left with the store would be granted in this fresh process, so the
    // unchanged balance covers that as well.
    Launch(true);
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(_profiles->Profile().IsPayer());
}

TEST_F(StoreTest, BuyingTheOfferEndsItWithItsGoodsWhileOtherItemsLeaveItRunning) {
    _profiles->CreateSaveTransaction(false).Offer().SetIsActive(true);
    const auto buy = [this](const Purchase& purchase) {
        Buy(purchase);
        Dialog()->OnBuyClick();
        RunFrames(3);
    };
    buy(COINS);
    EXPECT_TRUE(_profiles->Profile().Offer().IsActive());
    // Read after the coins were bought, so that the differences below belong to the offer alone.
    const int undos = _goods->FreeUndo().Value();
    const int rounds = _goods->FreeRounds().Value();
    buy(Purchase("solitaire_ottra_lantree_offer", eProductType::CONSUMABLE));
    EXPECT_FALSE(_profiles->Profile().Offer().IsActive());
    EXPECT_EQ(_goods->FreeUndo().Value(), undos + 5);
    EXPECT_EQ(_goods->FreeRounds().Value(), rounds + 5);
}

TEST_F(StoreTest, AManagerMadeAfterARestartHearsTheStoreAndGetsWhatWasPaidBefore) {
    // Restarts within the process, so the manager under test is a second one on a store connection
    // that was already open.
    Launch();
    const int coins = Coins();
    Buy(COINS);
    Dialog()->OnBuyClick();
    RunFrames(3);
    EXPECT_EQ(Coins(), coins + 5000);
    EXPECT_EQ(_ended, 1);

    Buy(COINS);
    Dialog()->OnBuyClick();
    // The dialog was confirmed but no frame has run, so the new manager must receive the payment:
    // 5000 from the first purchase and 5000 from this one make 10000.
    Launch();  // Before the payment has been granted.
    EXPECT_EQ(Coins(), coins + 10000);
    // One restart of each kind, since either could hand out the same payment again.
    Launch();
    Launch(true);
    EXPECT_EQ(Coins(), coins + 10000);
}

TEST_F(StoreTest, ASubscriptionIsRecordedDoublesTheHarvestAndLastsItsDays) {
    EXPECT_FALSE(_store->IsAnySubscriptionActive());
    Buy(WEEK);
    Dialog()->OnBuyClick();
    RunFrames(3);
    EXPECT_TRUE(_store->IsAnySubscriptionActive());
    // Harvesting has to be enabled before it can pay, and the balance is read between the two
    // steps so that only the harvest counts.
    _harvest->GetWritable(_profiles->CreateSaveTransaction(false))->SetEnable();
    const int coins = Coins();
    _harvest->GetWritable(_profiles->CreateSaveTransaction(false))->Harvest();
    // CalcCoins gives the plain amount and the active subscription doubles it: if it returned 100,
    // the balance would grow by 200.
    EXPECT_EQ(Coins(), coins + 2 * _harvest->CalcCoins());
    EXPECT_EQ(_profiles->Profile().Subscription().PackageId(), WEEK.ProductID());
    EXPECT_TRUE(_profiles->Profile().IsPayer()) << "granted by the subscriptions' own shop";

    // The clock moves 6 days and later 2 more, 8 in all, so the subscription must end somewhere
    // after the sixth day and by the eighth. Each skip is followed by a new process, which makes
    // the state be worked out again at the new time.
    _platform.virtualClock->Skip(6 * 24 * 3600);
    Launch(true);
    EXPECT_TRUE(_store->IsAnySubscriptionActive());
    _platform.virtualClock->Skip(2 * 24 * 3600);
    Launch(true);
    EXPECT_FALSE(_store->IsAnySubscriptionActive());
}

TEST_F(StoreTest, WhatTheStoreCannotSellEndsAtOnce) {
    // Logged faults fail this test, while warnings are only collected: refusing an unknown product
    // is an expected outcome that deserves a warning.
    const test::LogCapture log(test::LogCapture::eFaults::FAIL_THE_TEST);
    Buy(Purchase("solitaire_ottra_unknown", eProductType::CONSUMABLE));
    EXPECT_EQ(_ended, 1);
    EXPECT_FALSE(Dialog());
    EXPECT_TRUE(InputLock::IsGuiEnabled());
    EXPECT_EQ(_store->GetProduct(Purchase("solitaire_ottra_unknown", eProductType::SUBSCRIPTION)), nullptr);
    // Purchases are equal when their ids are, whatever their types.
    EXPECT_EQ(Purchase("a", eProductType::CONSUMABLE), Purchase("a", eProductType::SUBSCRIPTION));

    // Starts as true so that only a callback with false can change it. No frame runs before the
    // check, so the answer has to come within the call.
    bool restored = true;
    _store->RestorePurchases([&](bool isRestored) { restored = isRestored; });
    EXPECT_FALSE(restored);
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("either is not found")));
}

/// The subscription is offered from level 10 on, once in three games.
class SubscriptionOfferTest : public StoreTest {
protected:
    // The frequency is text because it is pasted into a configuration table, where a line break
    // ends a row and a bar separates key from value.
    explicit SubscriptionOfferTest(std::string frequency = "3")
        : StoreTest({{"global",
                      "key:string:unique|value:string \n fb_connect_reward|0 \n subscription_level|10 \n"
                      "subscription_frequency|" +
                          frequency + " \n is_can_buy_subscription|true"}}) {}

    // Moves the current level and the highest opened one together, in one transaction that ends
    // with the method, so the profile never holds a mismatched pair.
    void ReachLevel(int level) {
        const auto transaction = _profiles->CreateSaveTransaction(false);
        transaction.GameProgress().ChangeCurrentLevel(level);
        transaction.GameProgress().SetMaxOpenedLevelId(level);
    }
};

TEST_F(SubscriptionOfferTest, TheOfferComesOnReachingItsLevelAndThenOnceInSoManyGames) {
    ReachLevel(9);
    EXPECT_FALSE(_subscriptions->TryShowLevelSubscription());
    ReachLevel(10);
    EXPECT_TRUE(_subscriptions->TryShowLevelSubscription());
    // Reaching the level counts once; asking again at level 10 gets a refusal.
    EXPECT_FALSE(_subscriptions->TryShowLevelSubscription());
    ReachLevel(11);
    std::vector<bool> answers;
    // With a frequency of 3, games 1 and 2 give false and game 3 gives true, then the count starts
    // over and game 6 is the next true.
    for (int game = 1; game <= 6; ++game) {
        _subscriptions->IncrementPlayedGames();
        answers.push_back(_subscriptions->TryShowLevelSubscription());
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true, false, false, true));
    // Asking uses the permission up, so the same question gets a different answer the second time.
    EXPECT_TRUE(_subscriptions->IsCanShowSubscriptionPurchase());
    EXPECT_FALSE(_subscriptions->IsCanShowSubscriptionPurchase());
}

class ZeroFrequencyTest : public SubscriptionOfferTest {
protected:
    ZeroFrequencyTest() : SubscriptionOfferTest("0") {}
};

TEST_F(ZeroFrequencyTest, AFrequencyBelowOneOffersNothingLater) {
    const test::LogCapture log;
    // Level 11 is past the offer's own level 10, which leaves the frequency of 0 as the only thing
    // that decides.
    ReachLevel(11);
    _subscriptions->IncrementPlayedGames();
    EXPECT_FALSE(_subscriptions->TryShowLevelSubscription());
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("below 1")));
}

}  // namespace
}  // namespace ottra::iap::store
