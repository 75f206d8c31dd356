/*
 * Checks when the offer popup opens and what connecting to Facebook pays, with real managers bound
 * through DI and a shop that counts openings. The fixture loads the scene, binds configuration,
 * profile, clock, coins and shop, and then picks up the popup manager. The popup tests ask through
 * Asked, which turns the shop's counter into a yes or no. What the popup manager remembers of lost
 * levels and past shows carries over from step to step, so the order of calls within a test
 * matters.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "core/RealTimeSystem.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "social/SocialManagers.h"
#include "support/EngineTest.h"
#include "support/TestConf.h"

namespace ottra::managers {
namespace {

using testing::ElementsAre;

constexpr const char* SCENE = R"(
    <scene>
      <object name="Services"><RealTimeSystemSimple/><OfferPopupManager/></object>
    </scene>)";

/// Counts the offer popups that would open, and answers each at once.
struct OfferShop : IShopManager, Lifetime {
    const std::vector<iap::Purchase>& Purchases() const override { return purchases; }
    Ref<iap::IPurchaseWorker> Worker() override { return nullptr; }
    Ref<profile::INoMoneyBehaviour> NoMoneyBehaviour() override { return nullptr; }
    void BuyMoney(Callback) override {}
    void OpenOfferWindow(Callback clbk) override {
        ++opened;
        clbk();
    }

    std::vector<iap::Purchase> purchases;
    int opened = 0;
};

class SocialManagersTest : public test::EngineTest, public Lifetime {
protected:
    // The scene is loaded before anything is bound, because the clock and the popup manager are
    // components in it and are fetched through Inst(). A derived fixture picks another failCount,
    // which becomes the last row of the offer's table.
    explicit SocialManagersTest(int failCount = 2) : EngineTest(app::RegisterComponents) {
        ProvideScene("Social", SCENE);
        LoadScene("Social");
        // The expectations below lean on these numbers: the offer opens from level 5 and after
        // failCount lost levels, and connecting pays 700 coins.
        const auto conf = test::MakeConf(
            {{"lantree_offer_global",
              fmt::format("key:string:unique|value:int \n open_level|5 \n life_time_s|600 \n fail_count|{}",
                          failCount)},
             {"global",
              "key:string:unique|value:string \n fb_connect_reward|700 \n subscription_level|25 \n"
              "subscription_frequency|15 \n is_can_buy_subscription|true"}});
        _profiles = std::make_shared<profile::ProfileManager>(conf);
        DI::Bind<conf::IConf>(conf);
        DI::Bind<profile::IProfile>(_profiles->LocalProfile());
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind(_profiles);
        DI::Bind(_coins);
        DI::Bind(std::make_shared<profile::VirtualGoodsManager>());
        DI::Bind(std::make_shared<profile::OfferManager>());
        DI::Bind<IShopManager>(_shop);
        _offers = OfferPopupManager::Inst();
    }
    // The bindings are shared by the whole program, so without this the next test would start with
    // the ones made here.
    ~SocialManagersTest() override { DI::UnBindAll(); }

    void StartOffer() {
        const auto transaction = _profiles->CreateSaveTransaction(false);
        transaction.Offer().SetIsActive(true);
    }
    /// Whether the popup opened, and the callback ran once either way.
    bool Asked(const std::function<void(IOfferPopupManager::Callback)>& ask) {
        // Compares the counter before and after, since one test asks many times and the total
        // keeps growing.
        const int before = _shop->opened;
        int answered = 0;
        ask([&] { ++answered; });
        // Without a popup the shop never runs the callback, so the manager has to do it. The
        // answer must come before ask returns, because the count is read at once, without running
        // a frame.
        EXPECT_EQ(answered, 1);
        return _shop->opened > before;
    }

    std::shared_ptr<profile::ProfileManager> _profiles;
    std::shared_ptr<profile::CoinsManager> _coins = std::make_shared<profile::CoinsManager>();
    std::shared_ptr<OfferShop> _shop = std::make_shared<OfferShop>();
    Ref<OfferPopupManager> _offers;
};

TEST_F(SocialManagersTest, TheOfferOpensAtItsLevelOnTheFirstMapEntryAndAfterTwoLostLevels) {
    const auto onMap = [this](auto clbk) { _offers->TryShowOnMap(clbk); };
    const auto replay = [this](auto clbk) { _offers->LvlClickReplay(clbk); };
    _offers->EnterToMap();
    EXPECT_FALSE(Asked(onMap));  // No offer runs.

    StartOffer();
    const auto atLevel = [this](int level) {
        return Asked([&](auto clbk) { _offers->TryShowOnMapAfterCompleteLevel(level, clbk); });
    };
    // Level 4 is short of the configured open_level of 5, and level 5 reaches it.
    EXPECT_FALSE(atLevel(4));
    EXPECT_TRUE(atLevel(5));
    EXPECT_FALSE(atLevel(5));  // This offer has shown in this run.

    // Entering the map gives the offer a fresh chance although the level has already shown it, so
    // the two occasions are counted apart. The second entry finds the map's chance used up.
    _offers->EnterToMap();
    EXPECT_TRUE(Asked(onMap));
    _offers->EnterToMap();
    EXPECT_FALSE(Asked(onMap));

    // With a fail_count of 2, the count goes 1, 0, 1 over loss, win and loss, so the replay opens
    // nothing. If the win did not reset it, the count would already be 2 here. One more loss
    // brings it to 2 and the popup opens, after which the next replay has to start counting again.
    _offers->CompleteLevel(false);
    _offers->CompleteLevel(true);
    _offers->CompleteLevel(false);
    EXPECT_FALSE(Asked(replay));
    _offers->CompleteLevel(false);
    EXPECT_TRUE(Asked(replay));
    EXPECT_FALSE(Asked(replay));
}

class NoFailCountTest : public SocialManagersTest {
protected:
    NoFailCountTest() : SocialManagersTest(0) {}
};

// A fail_count of 0 is met without a single lost level, and an opened popup does not use it up, so
// three replays in a row open it three times.
TEST_F(NoFailCountTest, WithNoFailCountEveryReplayOpensTheOffer) {
    StartOffer();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Asked([this](auto clbk) { _offers->LvlClickReplay(clbk); }));
    }
}

TEST_F(SocialManagersTest, ConnectingGrantsItsRewardOnceAndAnswersEachTime) {
    FacebookManager facebook;
    std::vector<std::string> heard;
    facebook.OnConnected().Subscribe(this, [&] { heard.emplace_back("connected"); });
    // Taken before the first login, so that the check is on the gain and does not depend on the
    // starting balance.
    const int coins = _coins->Coins().Value();
    for (int i = 0; i < 2; ++i) {
        // Both logins go to the same manager. The balance must grow by 700 and not by 1400, while
        // the event and the callback come both times.
        facebook.LogIn([&](bool isSuccess) { heard.push_back(isSuccess ? "success" : "failure"); });
    }
    EXPECT_EQ(_coins->Coins().Value(), coins + 700);
    EXPECT_TRUE(facebook.IsRewardReceived());
    // Also fixes the order within each login: subscribers hear of the connection before the caller
    // gets its answer.
    EXPECT_THAT(heard, ElementsAre("connected", "success", "connected", "success"));
    EXPECT_EQ(_platform.settings.GetInt(FacebookManager::AUTO_LOGIN_KEY), 1);
    facebook.LogOut();
    EXPECT_EQ(_platform.settings.GetInt(FacebookManager::AUTO_LOGIN_KEY), 0);

    ShareManager share;
    bool shared = false;
    // The callback must not have run by the time ShareWin returns. No frame is run afterwards, so
    // a later answer is not covered.
    share.ShareWin(3, 2, [&] { shared = true; });
    EXPECT_FALSE(shared);
}

}  // namespace
}  // namespace ottra::managers
