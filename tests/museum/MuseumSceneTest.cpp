/*
 * Runs the museum scene with its popups, exhibits, harvest button and flying coins on real
 * managers and a clock the tests can move. The fixture binds the managers, loads a boot scene and
 * leaves the museum to `Enter`, so a test first prepares levels, pearls and owned exhibits.
 * Actions then go straight to the mediator or a popup, and the results are read from the profile
 * managers and from the scene's objects. Popups open only after some running time, so they are
 * awaited before use.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "analytics/IAnalyticsMapCatcher.h"
#include "app/Components.h"
#include "core/RealTimeSystem.h"
#include "engine/Engine.h"
#include "engine/draw/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Label.h"
#include "museum/HarvestingManager.h"
#include "museum/MuseumManager.h"
#include "museum/scene/MuseumFirstWindow.h"
#include "museum/scene/MuseumHarvestingCoin.h"
#include "museum/scene/MuseumItemHelper.h"
#include "museum/scene/MuseumMediator.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestConf.h"
#include "ui/InputLock.h"
#include "ui/strings/StringManager.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "windows/map/MapPopups.h"
#include "windows/museum/MuseumItemBuyWindow.h"

namespace ottra::museum {
namespace {

// The two paths below lie under this one. The countdown and the ready state are separate objects,
// and the tests tell the button's state by which of them is active.
constexpr std::string_view HARVEST = "Hud/Top/TopRow/Harvest";
constexpr std::string_view HARVEST_WAITING = "Hud/Top/TopRow/Harvest/Waiting";
constexpr std::string_view HARVEST_READY = "Hud/Top/TopRow/Harvest/Ready";

/// The shipped museum scene and exhibits over the real profile, goods, harvest and clock. Each test begins on the map's
/// side of the door: it enters with `Enter`.
class MuseumSceneTest : public test::EngineTest, public Lifetime {
protected:
    explicit MuseumSceneTest(const test::Tables& tables = {})
        : EngineTest(app::RegisterComponents), _conf(test::MakeConf(tables)) {
        // The bound managers are members, which are all constructed before this body runs. The
        // bindings have to be in place before a scene is loaded that looks for them.
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind(Ref(&_profiles));
        DI::Bind(Ref(&_goods));
        DI::Bind(Ref(&_coins));
        DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
        DI::Bind<IMuseumManager>(_museum);
        DI::Bind<profile::IHarvestingManager>(_harvest);
        DI::Bind<IMuseumViewRoutine>(_routine);
        ProvideScene("Boot", R"(<scene><object from="kit/Services"/></scene>)");
        ProvideScene("Map", "<scene/>");
        LoadScene("Boot");
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
    }
    // Runs before the members are destroyed, so the bindings are gone before the managers they
    // refer to.
    ~MuseumSceneTest() override { DI::UnBindAll(); }

    // The profile stays under change for as long as the returned transaction lives, and the
    // harvest cannot be written through another one meanwhile. Keep it in a narrow scope.
    profile::IProfileTransaction Edit() { return _profiles.CreateSaveTransaction(false); }

    void SetPearls(int pearls) {
        const auto transaction = Edit();
        _goods.GetWritable(transaction).Pearls().SetValue(pearls);
    }
    void CompleteLevels(int count) {
        for (int level = 1; level <= count; ++level) {
            // A new transaction for each level ends with the loop's pass, so the next level starts
            // from a finished change. The level has to be made current before it can be completed
            // and moved.
            const auto transaction = Edit();
            const auto progress = _progress.GetWritable(transaction);
            progress.ChangeCurrentLevel(level);
            progress.CompleteCurrentLevel(3);
            progress.MoveCurrentLevelToCompleted();
        }
    }
    /// Records exhibits as bought, without their grants.
    void Own(std::initializer_list<std::string_view> ids) {
        const auto transaction = Edit();
        for (const auto id : ids) {
            // Buying by id only records the exhibit. Unlike buying by item, it raises no purchase
            // event.
            _museum->GetWritable(transaction)->BuyItem(std::string(id));
        }
    }
    // The temporary transaction lives until the end of the statement, which is long enough for the
    // write.
    void SkipWelcome() { _museum->GetWritable(Edit())->MarkFirstWindowAsShowed(); }

    // Call this after the profile is prepared, because the welcome and the shown room depend on
    // it. The assertion leaves only this method when it fails. The start count is not reset, so it
    // runs on over repeated visits.
    void Enter() {
        LoadScene("Museum");
        _view = DI::Get<IMuseumView>().As<MuseumMediator>();
        ASSERT_TRUE(_view);
        _view->OnMuseumStarted().Subscribe(this, [this] { ++_started; });
    }

    /// The names of the open popups, the lowest first.
    static std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (const auto& window : WindowManager::Inst()->OpenWindows()) {
            names.push_back(window->Object().Name());
        }
        return names;
    }
    // Searches from the lowest popup up and gives the first with this component, or an empty
    // reference when none is open.
    template <class T>
    static Ref<T> Popup() {
        for (const auto& window : WindowManager::Inst()->OpenWindows()) {
            if (auto popup = window->GetComponent<T>()) {
                return popup;
            }
        }
        return {};
    }
    /// Runs until the popup has opened and takes taps.
    template <class T>
    Ref<T> AwaitPopup() {
        // If the popup does not come, this fails the test but still returns an empty reference. A
        // caller that goes on to use the popup should assert it first, unless a crash is
        // acceptable there.
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Popup<T>()); }));
        RunSeconds(1);  // Its opening.
        return Popup<T>();
    }
    /// An object of the museum scene by its path from a root, such as "Museum/Room1", active or not.
    static Ref<SceneObject> At(std::string_view path) {
        // The part before the first slash names a root, and the rest is searched below it:
        // "Hud/Top/TopRow/Harvest" looks for "Top/TopRow/Harvest" under "Hud". A path without a
        // slash gives the root itself, and an unknown root gives an empty reference.
        const auto slash = path.find('/');
        const std::string_view root = path.substr(0, slash);
        for (auto& object : Engine::Get().Scenes().Active().Roots()) {
            if (object.Name() == root) {
                return slash == std::string_view::npos ? Ref<SceneObject>(&object)
                                                       : object.FindChild(path.substr(slash + 1));
            }
        }
        return {};
    }
    // The path has to exist, since the result is used unchecked.
    static bool IsActive(std::string_view path) { return At(path)->IsActiveInHierarchy(); }
    /// Whether the exhibit of the shown room stands there, rather than its empty place.
    bool IsShown(std::string_view itemId) const {
        // An exhibit the view does not hold also counts as not shown, so a false answer alone does
        // not prove that its empty place is visible. Needs `Enter` first.
        const auto item = _view->GetItem(itemId);
        return item && item.As<Component>()->Object().FindChild("Exhibit")->IsActiveInHierarchy();
    }

    std::shared_ptr<conf::Conf> _conf;
    // Built from the configuration, so it has to stay declared after it: members are initialised
    // in the order of declaration.
    profile::ProfileManager _profiles{_conf};
    profile::VirtualGoodsManager _goods;
    profile::CoinsManager _coins;
    profile::GameProgressManager _progress;
    std::shared_ptr<MuseumManager> _museum = std::make_shared<MuseumManager>();
    std::shared_ptr<HarvestingManager> _harvest = std::make_shared<HarvestingManager>();
    std::shared_ptr<MuseumMediator::MuseumViewRoutine> _routine = std::make_shared<MuseumMediator::MuseumViewRoutine>();
    Ref<MuseumMediator> _view;
    int _started = 0;
};

TEST_F(MuseumSceneTest, TheFirstVisitWelcomesOnceAndStartsTheMuseumWhenClosed) {
    // A request to open the buying window is left waiting on purpose. The welcome takes precedence
    // and uses it up, so no buying window follows, neither after closing nor on the next visit.
    _routine->SetAutoOpenWindow(eMuseumOpenWinodow::BUY_ITEM);
    Enter();
    // Input is locked from the entry until the welcome is open, which covers the half second in
    // which no popup is there yet.
    EXPECT_TRUE(InputLock::IsGuiLockWith(MuseumMediator::LOCK));
    RunSeconds(0.5f);
    EXPECT_THAT(Windows(), testing::IsEmpty());
    const auto welcome = AwaitPopup<MuseumFirstWindow>();
    ASSERT_TRUE(welcome);
    EXPECT_FALSE(InputLock::IsGuiLockWith(MuseumMediator::LOCK));
    EXPECT_FALSE(_routine->IsAutoOpen());
    // Opening the welcome is not the start of the museum; that is reported once, when the welcome
    // is closed.
    EXPECT_EQ(_started, 0);

    welcome->OnCloseClick();
    welcome->OnCloseClick();  // A second press while it closes is not heard.
    RunSeconds(1);
    EXPECT_EQ(_started, 1);
    EXPECT_TRUE(_museum->IsFirstWindowShowed());
    EXPECT_THAT(Windows(), testing::IsEmpty());

    // The next visit has no welcome.
    LoadScene("Map");
    Enter();
    RunSeconds(2);
    EXPECT_THAT(Windows(), testing::IsEmpty());
}

TEST_F(MuseumSceneTest, BuyingAnExhibitPaysGrantsShowsItAndOpensItsPrize) {
    SkipWelcome();
    CompleteLevels(10);
    SetPearls(20);
    Enter();
    EXPECT_EQ(_view->GetActiveRoom(), 1);
    EXPECT_FALSE(IsShown("Museum_01"));
    EXPECT_FALSE(IsActive(HARVEST));
    // Museum_01 and Museum_02 are affordable; the second needs the first, which the count leaves aside.
    EXPECT_EQ(At("Hud/Bottom/BottomRow/Buy/Active/Badge/Count")->GetComponent<Label>()->Text(), "2");

    // The mediator checks the dependency itself, so the refused purchase takes no pearls and
    // records nothing.
    _view->BuyItem(_museum->ItemById("Museum_02"));  // Its dependency is not bought yet.
    EXPECT_EQ(_goods.Pearls().Value(), 20);
    EXPECT_FALSE(_museum->IsBought("Museum_02"));

    _view->BuyItem(_museum->ItemById("Museum_01"));
    EXPECT_TRUE(_museum->IsBought("Museum_01"));
    EXPECT_TRUE(_harvest->Enable());
    EXPECT_TRUE(IsShown("Museum_01"));
    EXPECT_TRUE(IsActive(HARVEST));
    // The lock stays on from the purchase until the prize popup opens. It holds back the interface
    // only, so the direct call for the second exhibit below still goes through.
    EXPECT_TRUE(InputLock::IsGuiLockWith(MuseumMediator::LOCK));

    // Only the difference is checked, so the test does not depend on how many undos a new profile
    // has.
    const int undoBefore = _goods.FreeUndo().Value();
    _view->BuyItem(_museum->ItemById("Museum_02"));
    // The two exhibits together cost 8 of the 20 pearls.
    EXPECT_EQ(_goods.Pearls().Value(), 12);
    EXPECT_EQ(_goods.FreeUndo().Value(), undoBefore + 3);
    _view->BuyItem(_museum->ItemById("Museum_02"));  // Twice does not pay twice.
    EXPECT_EQ(_goods.Pearls().Value(), 12);

    // The prize is held back for more than 2.5 seconds, which leaves time to see the exhibit
    // appear.
    RunSeconds(2.5f);
    EXPECT_THAT(Windows(), testing::IsEmpty());
    const auto prize = AwaitPopup<windows::GetMuseumPrizeWindow>();
    ASSERT_TRUE(prize);
    EXPECT_FALSE(InputLock::IsGuiLockWith(MuseumMediator::LOCK));
    // The popup pictures the exhibit just bought, not the museum's emblem.
    const auto picture = prize->Object().FindChild("Panel/Well/Picture");
    ASSERT_TRUE(picture);
    // Two exhibits were bought before the popup came, and it has to show the later one.
    EXPECT_EQ(picture->GetComponent<Image>()->GetSprite(),
              Resources::FindSprite(MuseumItemHelper::GetIconImageId(*_museum->ItemById("Museum_02"))));
    prize->OnOkClick();
    RunSeconds(1);
    EXPECT_EQ(_view->GetActiveRoom(), 1);
    EXPECT_THAT(Windows(), testing::Not(testing::Contains("NewRoomWindow")));
}

TEST_F(MuseumSceneTest, CompletingTheFirstRoomMovesToTheSecond) {
    SkipWelcome();
    CompleteLevels(135);
    // Everything in the first room but its last exhibit, so that a single purchase completes the
    // room.
    Own({"Museum_01", "Museum_02", "Museum_03", "Museum_04", "Museum_05", "Museum_06", "Museum_07", "Museum_08",
         "Museum_09", "Museum_10", "Museum_11", "Museum_12", "Museum_13", "Museum_14"});
    SetPearls(100);
    Enter();
    EXPECT_TRUE(IsShown("Museum_14"));
    EXPECT_FALSE(IsActive("Museum/Room2"));

    _view->BuyItem(_museum->ItemById("Museum_15"));
    EXPECT_TRUE(IsShown("Museum_15"));
    // Closing the prize is what starts the move to the next room, not the purchase itself.
    AwaitPopup<windows::GetMuseumPrizeWindow>()->OnOkClick();
    RunFrames(2);
    EXPECT_EQ(_view->GetActiveRoom(), 2);
    EXPECT_TRUE(IsActive("Museum/Room2"));
    EXPECT_TRUE(IsActive("Museum/Room1"));  // Fading out.
    const auto newRoom = AwaitPopup<windows::NewRoomWindow>();
    EXPECT_TRUE(newRoom);
    // By the time the new room's popup has opened, the fade is over and the old room is switched
    // off.
    EXPECT_FALSE(IsActive("Museum/Room1"));
    EXPECT_FALSE(IsShown("Museum_16"));

    // The window's browsing switches rooms at once, and a room already shown stays.
    _view->SetActiveRoom(1, false);
    EXPECT_FALSE(IsActive("Museum/Room2"));
    EXPECT_TRUE(IsShown("Museum_15"));
    // The second room is not complete, so asking for the third leaves the first one shown.
    _view->SetActiveRoom(3, false);
    EXPECT_EQ(_view->GetActiveRoom(), 1);
}

TEST_F(MuseumSceneTest, TheHarvestWaitsForItsTimeAndThenShowersCoinsFromTheShownRoom) {
    SkipWelcome();
    CompleteLevels(10);
    SetPearls(20);
    Enter();
    // Not switched on yet: nothing to collect, and no coins.
    _view->OnHarvestClick();
    RunSeconds(1);
    EXPECT_THAT(Windows(), testing::IsEmpty());
    _view->BuyItem(_museum->ItemById("Museum_01"));
    _view->BuyItem(_museum->ItemById("Museum_02"));
    AwaitPopup<windows::GetMuseumPrizeWindow>()->OnOkClick();
    RunSeconds(1);
    ASSERT_TRUE(_harvest->IsCanHarvest());

    const auto coinsBefore = _coins.Coins().Value();
    _view->OnHarvestClick();
    const auto harvest = AwaitPopup<windows::NewHarvestWindow>();
    ASSERT_TRUE(harvest);
    {
        // While another change of the profile is under way the harvest cannot be written, and no coins rain.
        const profile::IProfileTransaction busy = Edit();
        harvest->OnClickMe();
    }
    RunFrames(1);
    EXPECT_THAT(At("Coins")->GetComponentsInChildren<MuseumHarvestingCoin>(), testing::IsEmpty());
    // The failed attempt must not use up the harvest: it is still ready and can be collected
    // again.
    ASSERT_TRUE(_harvest->IsCanHarvest());
    _view->OnHarvestClick();
    AwaitPopup<windows::NewHarvestWindow>()->OnClickMe();
    RunFrames(1);
    const auto coins = At("Coins")->GetComponentsInChildren<MuseumHarvestingCoin>();
    // Two exhibits of three to seven coins each, within 30 units of the exhibit, besides the hidden template.
    EXPECT_GE(coins.size(), 2u * 3u);
    EXPECT_LE(coins.size(), 2u * 7u);
    // Long enough for the coins to finish their flight and be removed, after which the profile
    // holds more than before.
    RunSeconds(3);
    EXPECT_GT(_coins.Coins().Value(), coinsBefore);
    EXPECT_THAT(At("Coins")->GetComponentsInChildren<MuseumHarvestingCoin>(), testing::IsEmpty());
    EXPECT_FALSE(_harvest->IsCanHarvest());

    // Now the button counts down, and its tap does nothing until the period has passed.
    RunFrames(2);
    EXPECT_TRUE(IsActive(HARVEST_WAITING));
    _view->OnHarvestClick();
    RunSeconds(1);
    EXPECT_THAT(Windows(), testing::IsEmpty());
    // Moves the clock by the whole configured period at once; the frames that follow let the
    // button notice it.
    _platform.virtualClock->Skip(_conf->Harvesting().Time());
    RunFrames(2);
    EXPECT_TRUE(IsActive(HARVEST_READY));
    _view->OnHarvestClick();
    EXPECT_TRUE(AwaitPopup<windows::NewHarvestWindow>());
}

/// Notes what the museum reports to the analytics.
class MuseumReports final : public analytics::IAnalyticsMapCatcher, public Lifetime {
public:
    void SendMuseumBonus(int number) override { lines.push_back(fmt::format("harvest {}", number)); }
    void SendBuyMuseumItem(const std::string& item) override { lines.push_back("bought " + item); }

    // Kept in the order of the reports, so the test checks their sequence as well as their
    // content.
    std::vector<std::string> lines;
};

TEST_F(MuseumSceneTest, TheExhibitsBoughtAndTheCoinsHarvestedAreReportedToTheAnalytics) {
    MuseumReports reports;
    DI::Bind<analytics::IAnalyticsMapCatcher>(Ref<analytics::IAnalyticsMapCatcher>(&reports));
    SkipWelcome();
    CompleteLevels(10);
    SetPearls(20);
    Enter();
    _view->BuyItem(_museum->ItemById("Museum_01"));
    _view->BuyItem(_museum->ItemById("Museum_02"));
    AwaitPopup<windows::GetMuseumPrizeWindow>()->OnOkClick();
    RunSeconds(1);

    // The size of a harvest comes from the shipped configuration, so the reported number is
    // compared with what the balance really gained.
    const int coinsBefore = _coins.Coins().Value();
    _view->OnHarvestClick();
    AwaitPopup<windows::NewHarvestWindow>()->OnClickMe();
    RunSeconds(3);
    EXPECT_THAT(reports.lines, testing::ElementsAre("bought Museum_01", "bought Museum_02",
                                                    fmt::format("harvest {}", _coins.Coins().Value() - coinsBefore)));
}

TEST_F(MuseumSceneTest, TooFewPearlsOfferToEarnThemOrGoBackToTheExhibit) {
    SkipWelcome();
    CompleteLevels(10);
    // Museum_01 is owned so that the dependency is met and only the price stands in the way.
    Own({"Museum_01"});
    SetPearls(3);
    Enter();
    const std::string wanted = MuseumItemHelper::Name(*_museum->ItemById("Museum_02"));
    // Finds the exhibit's tile by its visible name and presses its button, then returns without
    // touching another tile. A failed assertion ends this lambda only, so the checks after each
    // call have to notice that no popup followed.
    const auto buyWanted = [&] {
        const auto window = AwaitPopup<windows::MuseumItemBuyWindow>();
        ASSERT_TRUE(window);
        for (const auto& tile : window->Object().GetComponentsInChildren<windows::MuseumItemBuyWindow_item>()) {
            for (const auto& label : tile->Object().GetComponentsInChildren<Label>()) {
                if (label->Text() == wanted) {
                    tile->OnBuyClick();
                    return;
                }
            }
        }
        FAIL() << "No tile for " << wanted;
    };

    _view->OnBuyClick();
    buyWanted();
    auto missing = AwaitPopup<windows::MuseumNeedPearlsWindow>();
    ASSERT_TRUE(missing);
    EXPECT_EQ(_goods.Pearls().Value(), 3);
    EXPECT_FALSE(_museum->IsBought("Museum_02"));

    // Cancelling leads back to the buying window, where the same tile is pressed again to reach
    // the other answer.
    missing->OnCancelClick();  // Back to the exhibit's window.
    buyWanted();
    missing = AwaitPopup<windows::MuseumNeedPearlsWindow>();
    ASSERT_TRUE(missing);
    missing->OnOkClick();  // Off to earn pearls.
    // Accepting leaves for the map scene, and the pearls are still untouched.
    EXPECT_TRUE(RunUntil([] { return Engine::Get().Scenes().Active().Name() == "Map"; }));
    EXPECT_EQ(_goods.Pearls().Value(), 3);
}

/// A configuration whose exhibits are all gone leaves the museum with no open room.
class EmptyMuseumSceneTest : public MuseumSceneTest {
protected:
    // The table has its column line and no rows, so there are no exhibits and therefore no rooms
    // to open.
    EmptyMuseumSceneTest()
        : MuseumSceneTest({{"museum_items",
                            "item_id:string:unique|dependency_id:string|level:int|price:int|room:int|"
                            "visitor_bonus_inc:int|effect2_type:string|amount:int"}}) {}
};

TEST_F(EmptyMuseumSceneTest, AMissingRoomWarnsAndShowsTheNearestOne) {
    SkipWelcome();
    // Created before entering, because the warning is logged while the museum starts up.
    test::LogCapture log;
    Enter();
    EXPECT_EQ(_view->GetActiveRoom(), 1);
    EXPECT_TRUE(IsActive("Museum/Room1"));
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("no room 0")));
}

TEST_F(MuseumSceneTest, TheMapButtonKeepsItsReadyTextWhenTheHarvestTurnsReadyInCountdownMode) {
    SkipWelcome();
    Enter();
    {
        // Switching the harvest on and collecting it at once leaves it enabled and counting down,
        // the state in which the button alternates between its text and the time.
        const auto transaction = Edit();
        _harvest->GetWritable(transaction)->SetEnable();
        _harvest->GetWritable(transaction)->Harvest();
    }
    auto& button = Build(R"(
        <object name="MapHarvest">
          <MuseumButtonForMap normalBtn="@Normal" activeBtn="@Active" text="@Text" normalTextId="MUSEUM_BUY_BUTTON"
            activeTextId="MUSEUM_HARVEST_COLLECT" switchableTextId="MUSEUM_ALL_BOUGHT"/>
          <object name="Normal"/><object name="Active" active="false"/>
          <object name="Text"><Label/></object>
        </object>)");
    const auto label = button.FindChild("Text")->GetComponent<Label>();
    RunFrames(1);
    EXPECT_EQ(label->Text(), GetString("MUSEUM_BUY_BUTTON"));
    RunSeconds(5.25f);  // The first turn towards the countdown has begun: the label is half faded.
    EXPECT_LT(label->Alpha(), 1.0f);

    // The harvest turns ready in the middle of a fade. The fade already under way must not put the
    // countdown back over the new text.
    _platform.virtualClock->Skip(_conf->Harvesting().Time());
    RunFrames(1);
    EXPECT_TRUE(button.FindChild("Active")->IsActiveInHierarchy());
    EXPECT_FALSE(button.FindChild("Normal")->IsActiveInHierarchy());
    // Longer than the 5.25 seconds after which the first change began, so a leftover alternation
    // would show here.
    RunSeconds(6);
    EXPECT_EQ(label->Text(), GetString("MUSEUM_HARVEST_COLLECT"));
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
}

TEST_F(MuseumSceneTest, EachExhibitHasItsIconAndName) {
    const auto item = _museum->ItemById("Museum_30");
    ASSERT_TRUE(item);
    // The number at the end of the id goes into both keys. The "{0}" is left for the caller to
    // fill; with "CAPTION" in its place the key is the one behind the exhibit's name.
    EXPECT_EQ(MuseumItemHelper::GetString(*item), "MUSEUM_ITEM_{0}_30");
    EXPECT_EQ(MuseumItemHelper::GetIconImageId(*item), "MuseumItemIcon30");
    EXPECT_EQ(MuseumItemHelper::Name(*item), GetString("MUSEUM_ITEM_CAPTION_30"));
    // Guards the comparison above, which two empty strings would also pass.
    EXPECT_FALSE(MuseumItemHelper::Name(*item).empty());
}

}  // namespace
}  // namespace ottra::museum
