#include <gtest/gtest.h>

#include "analytics/IAnalyticsGameCatcher.h"
#include "app/Components.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "engine/draw/Camera.h"
#include "map/CoinsPanel.h"
#include "map/MapMediator.h"
#include "museum/HarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/DifficultyManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "shop/IShopManager.h"
#include "support/EngineTest.h"
#include "support/TestConf.h"
#include "ui/window/WindowManager.h"

namespace ottra::map {
namespace {

/// Counts what the map's level start asks of the subscription and of the shop.
class Subscriptions final : public managers::ISubscriptionManager, public profile::INoMoneyBehaviour, public Lifetime {
public:
    bool IsSubscriptionLevelReached() const override { return false; }
    bool IsCanShowSubscriptionPurchase() override { return false; }
    bool TryShowLevelSubscription() override { return false; }
    void IncrementPlayedGames() override { ++playedGames; }
    bool IsCanBuySubscription() const override { return false; }
    void BuySubscription(Callback clbk) override { clbk(); }
    void BuyMoney() override { ++shopOpenings; }

    int playedGames = 0;
    int shopOpenings = 0;
};

/// The map's controller, its arrival left out, paying for level 2 (100 gold) with the player's real services.
class LevelStartTest : public ottra::test::EngineTest {
protected:
    LevelStartTest() : EngineTest(app::RegisterComponents) {
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind(Ref(&_profiles));
        DI::Bind(Ref(&_goods));
        DI::Bind(Ref(&_coins));
        DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
        DI::Bind(Ref(&_difficulty));
        DI::Bind(Ref(&_metaCoins));
        DI::Bind<managers::ISubscriptionManager>(Ref<managers::ISubscriptionManager>(&_subscriptions));
        // The same object stands in for the shop, so a start the player cannot pay shows up as a
        // count in shopOpenings.
        _coins.SetNoMoneyBehaviour(Ref<profile::INoMoneyBehaviour>(&_subscriptions));
        ProvideScene("Game", "<scene/>");
        Build(R"(<object from="kit/Services"/>)");
        _mediator =
            Build(R"(<object name="Mediator"><MapMediator enabled="false"/></object>)").GetComponent<MapMediator>();
        // Only the first argument, the price of the start, is kept; a free round arrives here as
        // 0.
        _mediator->OnStartLevel().Subscribe(&_subscriptions, [this](int cost, int, int) { _costs.push_back(cost); });
        RunFrames();
    }
    // This body runs before the members are destroyed, so the bindings that refer to them go
    // first.
    ~LevelStartTest() override { DI::UnBindAll(); }

    /// Level 2 is current.
    void Hold(int gold, int freeRounds) {
        // One transaction carries every write below and ends with the function, which leaves the
        // next caller free to open its own.
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        // The balance is moved by the difference: going from 50 to 250 adds 200, and an equal
        // balance is left alone.
        const int held = _coins.Coins().Value();
        if (gold > held) {
            _coins.CoinsInc(gold - held, transaction);
        } else if (gold < held) {
            _coins.CoinsTryDec(held - gold, profile::eConsDecCategory::ENTRY_LEVEL, transaction);
        }
        _goods.GetWritable(transaction).FreeRounds().SetValue(freeRounds);
        transaction.GameProgress().SetMaxOpenedLevelId(2);
        _progress.GetWritable(transaction).ChangeCurrentLevel(2);
    }

    std::shared_ptr<conf::Conf> _conf = ottra::test::MakeConf();
    profile::ProfileManager _profiles{_conf};
    profile::VirtualGoodsManager _goods;
    profile::CoinsManager _coins;
    profile::GameProgressManager _progress;
    profile::DifficultyManager _difficulty;
    profile::MetaCoinsGlobalContainer _metaCoins;
    Subscriptions _subscriptions;
    Ref<MapMediator> _mediator;
    std::vector<int> _costs;
};

TEST_F(LevelStartTest, AFreeRoundIsSpentBeforeGoldEvenWithNoGoldAtAll) {
    Hold(0, 1);
    _mediator->GoToGameScene();
    RunSeconds(1);
    EXPECT_EQ(_goods.FreeRounds().Value(), 0);
    // One start at a cost of 0. Had gold been asked for first, an empty purse would have led to
    // the shop instead.
    EXPECT_EQ(_costs, std::vector<int>{0});
    EXPECT_EQ(_profiles.LocalProfile()->GameProgress().LevelStartCounter(), 1);
}

TEST_F(LevelStartTest, WithoutAFreeRoundOrTheGoldTheShopOpensAndTheMapStays) {
    Hold(50, 0);
    _mediator->GoToGameScene();
    RunSeconds(1);
    EXPECT_EQ(_subscriptions.shopOpenings, 1);
    EXPECT_TRUE(_costs.empty());
    EXPECT_EQ(_coins.Coins().Value(), 50);

    // Paid, the start goes through once however often it is asked during the fade.
    Hold(250, 0);
    _mediator->GoToGameScene();
    _mediator->GoToGameScene();
    RunSeconds(1);
    EXPECT_EQ(_costs, std::vector<int>{100});
    // 250 less one payment of 100; a second payment during the fade would leave 50.
    EXPECT_EQ(_coins.Coins().Value(), 150);
}

TEST_F(LevelStartTest, BoostsChosenForAStartThatCannotBePaidStayWithThePlayer) {
    // This test goes through the start window, so it needs the camera and the windows that the
    // tests calling GoToGameScene directly do without.
    Instantiate("kit/InterfaceCamera");
    Instantiate("kit/Windows");
    const auto hold = [this](int gold) {
        // Hold closes its transaction on return, so another can be opened here to replace level 2
        // by 24 and to set the CUT boost back to one.
        Hold(gold, 0);
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        transaction.GameProgress().SetMaxOpenedLevelId(24);
        _progress.GetWritable(transaction).ChangeCurrentLevel(24);
        _goods.GetWritable(transaction).GetBoost(model::eBoost::CUT)->SetValue(1);
    };
    const auto playWithCut = [this] {
        _mediator->TryToStartLevel();
        RunSeconds(1);
        const auto& open = WindowManager::Inst()->OpenWindows();
        // A failed ASSERT leaves only this lambda, which has to return void for it; the test
        // itself goes on.
        ASSERT_EQ(open.size(), 1u);
        SceneObject& window = open.back()->Object();
        ASSERT_EQ(window.Name(), "StartLevelWindowWithBoosts");
        // The boost is tapped before Play so that it is already chosen when the start is asked
        // for. Each name is sought below the object found before it, so Face is the one inside
        // Cut's Active part.
        for (const auto& path : {std::vector<std::string>{"Cut", "Active", "Face"}, std::vector<std::string>{"Play"}}) {
            Ref<SceneObject> button(&window);
            for (const std::string& name : path) {
                button = button->FindDescendant(name);
                ASSERT_TRUE(button) << name;
            }
            const Transform& transform = button->GetTransform();
            // The centre of the button's rectangle goes to the world and then to the screen
            // through the camera of its layer, so the tap lands where the button is drawn.
            Tap(Camera::ForLayer(button->Layer())
                    ->WorldToScreen(transform.LocalToWorld(transform.LocalRect().Center())));
        }
        RunSeconds(1);
    };
    // Read from the configuration, so the two cases stay one coin apart around the real price.
    const int cost = _conf->Levels().GetLevel(24).GoldCost();

    hold(cost - 1);
    playWithCut();
    EXPECT_EQ(_subscriptions.shopOpenings, 1);
    EXPECT_TRUE(_costs.empty());
    EXPECT_EQ(_goods.GetBoost(model::eBoost::CUT)->Value(), 1) << "a refused start takes no boost";

    hold(cost);
    playWithCut();
    EXPECT_EQ(_costs, std::vector<int>{cost});
    EXPECT_EQ(_goods.GetBoost(model::eBoost::CUT)->Value(), 0);
}

TEST_F(LevelStartTest, TheVisitorsCoinsFlyIntoTheCounterOnlyOnceTheyArePaid) {
    Build(R"(<object name="Clock"><RealTimeSystemSimple/></object>)");
    DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
    const auto harvest = std::make_shared<museum::HarvestingManager>();
    DI::Bind<profile::IHarvestingManager>(harvest);
    SceneObject& hud = Build(R"(<object name="Coins" from="kit/Counter">
        <CoinsPanel counter="@Amount:AnimatedCounter" flyingCoins="@Flight"/>
        <object name="Flight"><FlyingResource parent="@" template="@Coin"/>
          <object name="Coin" active="false"><Image/><FlyingResourceObj/></object></object>
      </object>)");
    RunFrames();
    Hold(0, 0);
    {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        harvest->GetWritable(transaction)->SetEnable();
    }
    const CoinsPanel& panel = *hud.GetComponent<CoinsPanel>();

    {
        // Another change of the profile under way: the harvest cannot be written, so nothing flies.
        const profile::IProfileTransaction busy = _profiles.CreateSaveTransaction(false);
        _mediator->OnMuseumHarvestBtnClick();
    }
    // The failed click leaves the harvest ready, which is what lets the second click below
    // succeed.
    EXPECT_FALSE(panel.IsLocked());
    EXPECT_EQ(_coins.Coins().Value(), 0);
    EXPECT_TRUE(harvest->IsCanHarvest());

    _mediator->OnMuseumHarvestBtnClick();
    // The balance started at 0, so it equals the harvest alone. The profile is paid at once; only
    // the display waits for the flight.
    EXPECT_EQ(_coins.Coins().Value(), harvest->CalcCoins());
    EXPECT_TRUE(panel.IsLocked()) << "the counter waits for the coins' flight";
    RunSeconds(5);
    EXPECT_FALSE(panel.IsLocked());
    EXPECT_FALSE(harvest->IsCanHarvest());
}

/// Notes the level starts reported to the analytics.
class StartReports final : public analytics::IAnalyticsGameCatcher, public Lifetime {
public:
    void SendActionStart(int lvlNum, int actionCost, int lvlStartCounter, int /*karma*/) override {
        lines.push_back(fmt::format("level {} for {}, start {}", lvlNum, actionCost, lvlStartCounter));
    }

    std::vector<std::string> lines;
};

TEST_F(LevelStartTest, AStartFromTheMapIsReportedOnceWithTheCurrentLevel) {
    StartReports reports;
    DI::Bind<analytics::IAnalyticsGameCatcher>(Ref<analytics::IAnalyticsGameCatcher>(&reports));
    DI::Bind<IMapMediator>(Ref<IMapMediator>(_mediator.Get()));
    DI::Bind<profile::IHarvestingManager>(std::make_shared<museum::HarvestingManager>());
    Build(R"(<object name="Analytics"><MapAnalyticsManager/></object>)");
    RunFrames();
    Hold(250, 0);
    _mediator->GoToGameScene();
    RunSeconds(1);
    // Price and level are those set by Hold, and the counter reads 1 because this is the profile's
    // first start.
    EXPECT_EQ(reports.lines, std::vector<std::string>{"level 2 for 100, start 1"});
}

}  // namespace
}  // namespace ottra::map
