/*
 * Builds single parts of the map from markup, drives them with simulated presses, direct calls and
 * profile changes, and checks what they show and which events they raise. MapPartsTest supplies a
 * camera, the input lock and a catcher behind everything, so its tests can tap and drag;
 * MapMarkersTest adds the player's progress and a table of level positions. MapHudTest stands
 * apart with the player's goods and no camera, and reads its panels without touching them.
 * Throughout, bindings and profile values are set before a part is built or switched on, and
 * frames are run before its state is read.
 */
#include <gtest/gtest.h>

#include <map>

#include "ads/IAdManager.h"
#include "app/Components.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "map/ChapterEndPoint.h"
#include "map/CoinsPanel.h"
#include "map/MainHourlyBonusBtn.h"
#include "map/MainPearlPanel.h"
#include "map/MapHudButtons.h"
#include "map/MapLevel.h"
#include "map/MapLevelsMediator.h"
#include "map/MapPath.h"
#include "map/WheelOnMapManager.h"
#include "museum/HarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestConf.h"
#include "ui/InputLock.h"
#include "ui/gestures/PointerControllers.h"

namespace ottra::map {
namespace {

/// One window pixel is one map unit, the origin at the window's centre; a screen-wide catcher lies behind the map.
class MapPartsTest : public ottra::test::EngineTest {
protected:
    // The window pixel over the map's origin, so Tap(CENTRE) hits whatever stands at (0, 0). Its y
    // equals the camera's size of 360, which gives one pixel per unit.
    static constexpr Vec2 CENTRE{640, 360};

    MapPartsTest() : EngineTest(app::RegisterComponents) {
        Build(R"(<object name="Camera"><Camera size="360"/></object>)");
        Build(R"(<object name="Lock"><InputLock lockCanvas="@Layer"/><object name="Layer" active="false"/></object>)");
        // At 4000 by 4000 units the area reaches past every edge of the window, so a press
        // anywhere on the map finds it.
        const Ref<GlobalMouseDownCatcher> catcher =
            Build(R"(<object name="Touch" size="4000 4000"><HitArea/><GlobalMouseDownCatcher/></object>)")
                .GetComponent<GlobalMouseDownCatcher>();
        DI::Bind<IGlobalMouseDownCatcher>(catcher);
    }
    ~MapPartsTest() override {
        // Locks are held statically and would outlive the fixture; a test that ends with input
        // locked would otherwise block the taps of the next one.
        InputLock::UnLockAll_all();
        DI::UnBindAll();
    }

    /// The map's own button layout, for level 7, at the centre of the window.
    MapLevel& PlaceButton() {
        SceneObject& object = Build(R"(<object from="map/Level" active="true"><MapLevel level="7"/></object>)");
        _button = object.GetComponent<MapLevel>();
        // Taps on an open and on a locked button are counted apart, so a test can also show that
        // the wrong event stayed silent.
        _button->OnLevelClick().Subscribe(&object, [this] { ++_taps; });
        _button->OnDisabledLevelClick().Subscribe(&object, [this] { ++_lockedTaps; });
        RunFrames();
        return *_button;
    }

    void Drag(Vec2 from, Vec2 to) {
        Press(CENTRE + from);
        for (int step = 1; step <= 4; ++step) {
            // The pointer travels in four equal steps with a frame after each, so the parts see a
            // movement and not a jump: a drag of 30 units passes 7.5, 15, 22.5 and 30.
            MoveMouse(CENTRE + from + (to - from) * (static_cast<float>(step) / 4));
            RunFrames();
        }
        Release(CENTRE + to);
        RunFrames();
    }

    Ref<MapLevel> _button;
    int _taps = 0;
    int _lockedTaps = 0;
};

TEST_F(MapPartsTest, AnOpenButtonTellsATapButNotADragOfTheMapAndGrowsBackAfterEither) {
    MapLevel& button = PlaceButton();
    // PlaceButton leaves the button locked, as the next test relies on; this call opens it.
    button.Activate(true, 0);

    Tap(CENTRE);
    RunFrames(2);
    EXPECT_EQ(_taps, 1);

    Drag({0, 0}, {30, 0});
    // The press changes the button's scale and the way back takes time, so the scale is read only
    // after half a second.
    RunSeconds(0.5f);
    EXPECT_EQ(_taps, 1);
    EXPECT_EQ(_lockedTaps, 0);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1);
}

TEST_F(MapPartsTest, ALockedButtonTellsItsTapOnlyWhileInputIsFree) {
    PlaceButton();

    Tap(CENTRE);
    RunFrames(2);
    EXPECT_EQ(_lockedTaps, 1);

    // The lock stays on to the end of the test and is lifted by the fixture's destructor.
    InputLock::LockAll("Test");
    Tap(CENTRE);
    RunFrames(2);
    EXPECT_EQ(_lockedTaps, 1);
    EXPECT_EQ(_taps, 0);
}

TEST_F(MapPartsTest, TheNumberOfStarsPicksOneDisplayAndFourOrMoreShowThree) {
    MapLevel& button = PlaceButton();
    const auto shown = [&button] {
        std::string names;
        // The names of all visible displays are joined, so two shown at once would read
        // "Stars1Stars2" and fail the comparison.
        for (const char* name : {"Stars1", "Stars2", "Stars3"}) {
            if (button.Object().FindChild(name)->IsActiveSelf()) {
                names += name;
            }
        }
        return names;
    };
    // One button goes through all the counts, up and down, so each call also has to switch off the
    // display before it. The closing 0 must clear Stars3.
    const std::vector<std::pair<int, std::string>> cases{
        {2, "Stars2"}, {1, "Stars1"}, {3, "Stars3"}, {5, "Stars3"}, {0, ""}};
    for (const auto& [count, expected] : cases) {
        button.ShowStars(count);
        EXPECT_EQ(shown(), expected) << count;
    }
    EXPECT_EQ(button.Object().FindChild("Number")->GetComponent<Label>()->Text(), "7");
}

TEST_F(MapPartsTest, ThePathBlendsTheNearestPointsOnEitherSideOfAnX) {
    SceneObject& root = Build(R"(<object name="Path"><MapPath/></object>)");
    MapPath& path = *root.GetComponent<MapPath>();
    for (const Vec2& at : {Vec2(100, 10), Vec2(200, 30), Vec2(300, 30)}) {
        SceneObject& point = SceneObject::Create("point", root);
        point.GetTransform().SetPosition(at);
        // Points are added from left to right, in the order of their x.
        path.AddPoint(&point.GetTransform());
    }
    // On a point, its neighbours are blended; before the first the origin counts; after the last, the last holds.
    const std::vector<std::pair<float, float>> heights{{150, 20}, {200, 20}, {50, 5}, {250, 30}, {400, 30}};
    // At 150, halfway between heights 10 and 30, the result is 20. At 200 the point's own height
    // of 30 is passed over: its neighbours at 100 and 300 give 20. At 50 the origin and the first
    // point give 5, and 400 keeps the last height of 30.
    for (const auto& [x, y] : heights) {
        EXPECT_FLOAT_EQ(path.GetInterpolatedPoint({x, 0}).y, y) << x;
    }
}

/// Level buttons standing where a test puts them.
class LevelsStandIn final : public IMapLevelsMediator, public Lifetime {
public:
    // Throws for a level without a position, so a caller has to ask LevelExist first.
    Vec2 GetLevelPointPoisition(int levelId) const override { return positions.at(levelId); }
    bool LevelExist(int levelId) const override { return positions.contains(levelId); }
    void UpdateLevelsState(float /*time*/) override {}
    void SendLevelClick(int /*levelId*/) override {}
    int LevelCount() const override { return static_cast<int>(positions.size()); }
    // Both events are the same object and nothing in this class raises it; it is there for parts
    // that subscribe.
    const Event<int>& OnLevelClick() const override { return _event; }
    const Event<int>& OnDisabledLevelClick() const override { return _event; }

    std::map<int, Vec2> positions;

private:
    Event<int> _event;
};

/// The markers of the map over the player's real progress: chapter 3 under way, level 5 the highest opened.
class MapMarkersTest : public MapPartsTest {
protected:
    MapMarkersTest() {
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind(Ref(&_profiles));
        DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
        DI::Bind<IMapLevelsMediator>(Ref<IMapLevelsMediator>(&_levels));
        // The transaction lasts to the end of the constructor, so a test's body can open its own.
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        transaction.GameProgress().SetCurrentChapter(3);
        transaction.GameProgress().SetMaxOpenedLevelId(5);
    }

    ChapterEndPoint& PlaceEndPoint(int chapterId) {
        SceneObject& object = Build(R"(<object from="map/EndPoint"/>)");
        const Ref<ChapterEndPoint> point = object.GetComponent<ChapterEndPoint>();
        // The chapter is set before the object is switched on, so the point already knows its id
        // when it wakes.
        point->SetChapterId(chapterId);
        object.SetActive(true);
        RunFrames();
        return *point;
    }

    profile::ProfileManager _profiles{ottra::test::MakeConf()};
    profile::GameProgressManager _progress;
    LevelsStandIn _levels;
};

TEST_F(MapMarkersTest, EndPointsShowTheirChapterAsClosedOrOpenAndTellTapsBegunWhileInputIsFree) {
    std::vector<int> tapped;
    // The event is static and shared by all end points, so one subscription hears every point; the
    // empty object serves as its owner.
    ChapterEndPoint::OnAnyClick().Subscribe(&Build("<object/>"),
                                            [&tapped](int chapterId) { tapped.push_back(chapterId); });
    // Gives the colours of the lock and of the completed mark, in that order. Both objects are
    // present in either state, and an alpha of 0 is what hides one.
    const auto alphas = [](const ChapterEndPoint& point) {
        const auto alpha = [&point](const char* name) {
            return point.Object().FindChild(name)->GetComponent<SpriteRenderer>()->GetColor();
        };
        return std::pair(alpha("Lock"), alpha("Complete"));
    };
    ChapterEndPoint& second = PlaceEndPoint(2);
    // Chapter 2 lies before the current chapter 3, so the completed mark shows; chapter 4 below
    // lies after it and shows the lock.
    EXPECT_EQ(alphas(second), std::pair(Color{1, 1, 1, 0}, Color{1, 1, 1, 1}));
    // All points stand at the centre, so this one is switched off to leave the tap to the fourth.
    // It can still be found by its chapter afterwards.
    second.Object().SetActive(false);
    ChapterEndPoint& fourth = PlaceEndPoint(4);
    EXPECT_EQ(alphas(fourth), std::pair(Color{1, 1, 1, 1}, Color{1, 1, 1, 0}));
    EXPECT_EQ(ChapterEndPoint::TryGetPoint(2).Get(), &second);
    EXPECT_EQ(ChapterEndPoint::TryGetPoint(5), nullptr);

    Tap(CENTRE);
    RunFrames(2);
    EXPECT_EQ(tapped, (std::vector<int>{4}));
    // Destroying the point frees the centre for the next one. The lookup is checked after a frame
    // has run, and must then give null for chapter 4.
    fourth.Object().Destroy();
    RunFrames();
    EXPECT_EQ(ChapterEndPoint::TryGetPoint(4), nullptr);

    ChapterEndPoint& third = PlaceEndPoint(3);
    Tap(CENTRE);
    RunFrames(2);
    EXPECT_EQ(tapped, (std::vector<int>{4, 3}));
    // A press under a lock is no tap, even when the lock has gone by the release; a drag of the map is none either.
    InputLock::LockAll("Test");
    Press(CENTRE);
    RunFrames();
    InputLock::UnLockAll_all();
    Release(CENTRE);
    RunFrames(2);
    Drag({0, 0}, {30, 0});
    EXPECT_EQ(tapped, (std::vector<int>{4, 3}));

    third.HideLock();
    third.ShowOk();
    // The two changes are given 0.6 seconds to play out before the colours are compared.
    RunSeconds(0.6f);
    EXPECT_EQ(alphas(third), std::pair(Color{1, 1, 1, 0}, Color{1, 1, 1, 1}));
}

TEST_F(MapMarkersTest, TheRegistryOpensTheButtonsUpToTheHighestOpenedLevelAndStarsOnlyThoseCompleted) {
    {
        // Replaces the fixture's progress: level 1 is completed with two stars and level 2 is the
        // highest opened. Completing acts on the current level, so level 1 has to be made current
        // first. The block ends the transaction before the registry is built.
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        transaction.GameProgress().SetMaxOpenedLevelId(2);
        transaction.GameProgress().ChangeCurrentLevel(1);
        transaction.GameProgress().CompleteCurrentLevel(2);
        transaction.GameProgress().MoveCurrentLevelToCompleted();
    }
    // The root stays inactive until all buttons are added and the listener is in place, so the
    // registry starts with its full set.
    SceneObject& root = Build(R"(<object name="Levels" active="false"><MapLevelsMediator/></object>)");
    MapLevelsMediator& registry = *root.GetComponent<MapLevelsMediator>();
    std::vector<Ref<MapLevel>> buttons;
    for (int level = 1; level <= 3; ++level) {
        SceneObject& object = Build(R"(<object from="map/Level"/>)", root);
        buttons.push_back(object.GetComponent<MapLevel>());
        buttons.back()->SetLevel(level);
        object.SetActive(true);
        registry.AddLevel(buttons.back());
    }
    std::vector<int> clicked;
    registry.OnLevelClick().Subscribe(&root, [&clicked](int level) { clicked.push_back(level); });
    root.SetActive(true);
    RunFrames();

    const auto stars = [](const MapLevel& button) {
        int shown = 0;
        for (const char* name : {"Stars1", "Stars2", "Stars3"}) {
            // The sixth character of the name is its digit, so "Stars2" gives 2; with no display
            // on, the result stays 0.
            shown = button.Object().FindChild(name)->IsActiveSelf() ? name[5] - '0' : shown;
        }
        return shown;
    };
    EXPECT_EQ(registry.LevelCount(), 3);
    // Level 1 is open with its two stars, level 2 is open but not completed and has none, and
    // level 3 lies above the highest opened level and stays locked.
    EXPECT_TRUE(buttons[0]->IsEnable());
    EXPECT_EQ(stars(*buttons[0]), 2);
    EXPECT_TRUE(buttons[1]->IsEnable());
    EXPECT_EQ(stars(*buttons[1]), 0);
    EXPECT_FALSE(buttons[2]->IsEnable());
    // The id is passed on as it is: 99 has no button, yet listeners still receive it.
    registry.SendLevelClick(99);
    EXPECT_EQ(clicked, (std::vector<int>{99}));
}

TEST_F(MapMarkersTest, WheelPointsStandOverTheirLevelsWhileTheLevelsLieAhead) {
    // A wheel stands 42 units above its level, so level 9 at (0, -42) puts its wheel at the
    // origin, where Tap(CENTRE) reaches it.
    _levels.positions = {{5, {200, 0}}, {9, {0, -42}}};
    SceneObject& root =
        Build(R"(<object name="Wheels" active="false"><WheelOnMapManager template="map/Wheel"/></object>)");
    WheelOnMapManager& wheels = *root.GetComponent<WheelOnMapManager>();
    // One number for each case: 5 is already opened, 7 has no button on the map, and 9 is ahead
    // and given twice, which makes two wheels.
    for (const int level : {5, 7, 9, 9}) {
        wheels.AddWheelNumber(level);
    }
    int activated = 0;
    wheels.OnWheelActivated().Subscribe(&root, [&activated] { ++activated; });
    std::vector<int> tapped;
    wheels.OnDisabledClick().Subscribe(&root, [&tapped](int id) { tapped.push_back(id); });
    root.SetActive(true);
    RunFrames();

    const auto shown = [&root] {
        std::vector<int> ids;
        for (const Ref<WheelOnMap>& wheel : root.GetComponentsInChildren<WheelOnMap>()) {
            ids.push_back(wheel->WheelId());
        }
        return ids;
    };
    wheels.UpdateWheels();
    EXPECT_EQ(shown(), (std::vector<int>{9, 9}));
    // The position comes from the level, so it is known even while no wheel is shown there: (200,
    // 0) raised by 42.
    EXPECT_EQ(wheels.GetWheelPosition(5), Vec2(200, 42));
    {
        // A level without a button yields the zero vector and a warning; the capture declares that
        // warning expected.
        const ottra::test::LogCapture log(ottra::test::LogCapture::eFaults::EXPECTED);
        EXPECT_EQ(wheels.GetWheelPosition(7), Vec2(0, 0));
        EXPECT_FALSE(log.Warnings().empty());
    }

    // Activating brings up the wheel of level 5 although the level is no longer ahead. Level 7 has
    // no place for a wheel, but its activation is still announced, which makes two.
    wheels.ActivateWheel(5);
    EXPECT_EQ(shown(), (std::vector<int>{5, 9, 9}));
    wheels.ActivateWheel(7);
    EXPECT_EQ(activated, 2);
    wheels.CompleteWheel(5);
    // Completing takes away one wheel for each call, so one of the two at level 9 remains to be
    // tapped.
    wheels.CompleteWheel(9);
    EXPECT_EQ(shown(), (std::vector<int>{9}));

    RunFrames();
    Tap(CENTRE);
    RunFrames(2);
    EXPECT_EQ(tapped, (std::vector<int>{9}));
}

TEST(MoveLockersTest, APanelRisesOnlyWhileEveryHeldLockerAsksForIt) {
    MoveLockers lockers;
    EXPECT_FALSE(lockers.IsRaised());
    lockers.Push("SHOP_WINDOW", true);
    EXPECT_TRUE(lockers.IsRaised());
    // A single locker asking for false outweighs the others. With none held the panel is not
    // raised either.
    lockers.Push("SUBSCRIBE_WINDOW", false);
    EXPECT_FALSE(lockers.IsRaised());
    // Taking back a key that was never pushed changes nothing.
    lockers.Pop("NEVER_PUSHED");
    EXPECT_FALSE(lockers.IsRaised());
    lockers.Pop("SUBSCRIBE_WINDOW");
    // With the veto gone, the first locker's request counts again without being pushed anew.
    EXPECT_TRUE(lockers.IsRaised());
}

}  // namespace
}  // namespace ottra::map

namespace ottra::map {
namespace {

/// The map's panels over the player's real goods, with the string table.
class MapHudTest : public ottra::test::EngineTest {
protected:
    MapHudTest() : EngineTest(app::RegisterComponents) {
        Instantiate("kit/UiServices");
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind(Ref(&_profiles));
        DI::Bind(Ref(&_goods));
    }
    // Runs before the members are destroyed, so the bindings to the profile and the goods are
    // released first.
    ~MapHudTest() override { DI::UnBindAll(); }

    void SetDoubleCredits(int left, int used) {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        // The two numbers are stored apart and the panel adds them for its total: 2 left and 3
        // used make five.
        auto goods = _goods.GetWritable(transaction);
        goods.DoubleCreditsUsed().SetValue(used);
        goods.DoubleCredits().SetValue(left);
    }

    std::shared_ptr<conf::Conf> _conf = ottra::test::MakeConf();
    profile::ProfileManager _profiles{_conf};
    profile::VirtualGoodsManager _goods;
};

TEST_F(MapHudTest, AVisitorsBonusHeldBackKeepsTheWaitingLookUntilItPopsInAndThenBreathes) {
    Build(R"(<object name="Clock"><RealTimeSystemSimple/></object>)");
    DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
    profile::GameProgressManager progress;
    DI::Bind<profile::IGameProgressManager>(Ref(&progress));
    profile::CoinsManager coins;
    DI::Bind(Ref(&coins));
    const auto harvest = std::make_shared<museum::HarvestingManager>();
    DI::Bind<profile::IHarvestingManager>(harvest);
    // Each change gets a transaction of its own that closes on return, so the calls can follow one
    // another through the test.
    const auto write = [&](auto change) {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        change(*harvest->GetWritable(transaction));
    };
    // Enabling and then harvesting at once leaves the bonus just collected, so the button begins
    // in its waiting look.
    write([](auto& writable) {
        writable.SetEnable();
        writable.Harvest();
    });
    SceneObject& root = Build(R"(<object name="HourlyBonus">
        <MainHourlyBonusBtn normalBtn="@Waiting" activeBtn="@Collect" timerText="@Waiting/Timer:Label"
          coinsText="@Collect/Coins:Label" animator="@:Animator"/>
        <Animator file="map/HourlyBonus"/>
        <object name="Waiting"><object name="Timer"><Label/></object></object>
        <object name="Collect" active="false"><object name="Icon"/><object name="Coins"><Label/></object></object>
      </object>)");
    auto& button = *root.GetComponent<MainHourlyBonusBtn>();
    const Animator& animator = *root.GetComponent<Animator>();
    const Ref<SceneObject> collect = root.FindDescendant("Collect");
    RunFrames(2);
    ASSERT_FALSE(harvest->IsCanHarvest());
    EXPECT_TRUE(animator.IsInState("Idle"));

    // The move to the next chapter holds the button back while the new bonus flies in.
    button.SetIsDisableHarvestingActivationLogic(true);
    write([](auto& writable) { writable.SetToHarvest(); });
    // Ten frames with the bonus ready show that the look is truly held back, not merely late.
    RunFrames(10);
    EXPECT_FALSE(collect->IsActiveSelf());
    EXPECT_TRUE(animator.IsInState("Idle"));

    // The hold is released before the animation is played. The collect part appears within the
    // call, while the animator needs a frame to enter its new state.
    button.SetIsDisableHarvestingActivationLogic(false);
    button.PlayNewHourlyBonusAnimation();
    EXPECT_TRUE(collect->IsActiveSelf());
    RunFrames();
    EXPECT_TRUE(animator.IsInState("ReadyNewHarvesting"));
    RunSeconds(1);
    // The pop-in leads on to this state by itself within the second.
    EXPECT_TRUE(animator.IsInState("CollectReady"));
}

TEST_F(MapHudTest, TheDoubleRewardsPanelCountsTheWinsPaidDoubleAndGoesWhenNoneAreLeft) {
    SetDoubleCredits(2, 3);
    SceneObject& root = Build(R"(<object name="DoubleRewards">
        <MainDoubleRewardsPanel panel="@Panel" text="@Panel/Text:Label"/>
        <object name="Panel" active="false"><object name="Text"><Label/></object></object>
      </object>)");
    RunFrames();
    const Ref<SceneObject> panel = root.FindDescendant("Panel");
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_EQ(panel->GetComponentInChildren<Label>()->Text(), "Double-coin wins: 3 of 5");

    // The total is still five, but with no wins left the panel goes, whatever the number used.
    SetDoubleCredits(0, 5);
    RunFrames();
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(MapHudTest, PearlsLeavingThePanelTellTheFirstArrivalOnceAndThenTheEnd) {
    profile::GameProgressManager progress;
    DI::Bind<profile::IGameProgressManager>(Ref(&progress));
    SceneObject& root = Build(R"(<object name="Hud">
        <MainPearlPanel counters="@Pearls/Amount" base="@Pearls" flyingPearls="@Flight"/>
        <object name="Pearls" from="kit/Counter"/>
        <object name="Flight"><FlyingResource parent="@" template="@Pearl"/>
          <object name="Pearl" active="false"><Image/><FlyingResourceObj/></object></object>
      </object>)");
    RunFrames(2);
    auto& panel = *root.GetComponent<MainPearlPanel>();
    int firstMoved = 0;
    int completed = 0;
    panel.AnimateRemovePearls(
        Vec2{400, 300}, [&] { ++firstMoved; },
        [&] {
            // Checked inside the final callback, this proves the order as well as the count: the
            // first arrival was told before the end.
            EXPECT_EQ(firstMoved, 1);
            ++completed;
        });
    // Nothing is told during the call itself; both callbacks wait for the flight.
    EXPECT_EQ(firstMoved, 0);
    RunSeconds(5);
    EXPECT_EQ(firstMoved, 1);
    EXPECT_EQ(completed, 1);
    // Either callback may be left out.
    panel.AnimateRemovePearls(Vec2{0, 0}, {}, {});
    // The flight is run to its end so that both moments with an empty callback are passed.
    RunSeconds(5);
}

/// An advert service whose rewarded video comes and goes at the test's word.
class Videos final : public ad::IAdManager, public Lifetime {
public:
    void Init() override {}
    bool IsCanShowInterstitial() override { return false; }
    bool IsCanShowRewardedVideo() override { return isReady; }
    bool TryToShowInterstitial(std::string_view /*placement*/) override { return false; }
    bool TryToShowRewardedVideo(std::string_view /*placement*/) override { return false; }
    // Both kinds of video share one event, so raising onComplete reaches the listeners of either.
    const Event<bool>& OnInsterstitialComplete() const override { return onComplete; }
    const Event<bool>& OnRewardedVideoComplete() const override { return onComplete; }
    void IncLevelStart() override {}

    // Changing this tells nobody; a listener learns of it when it next asks, for instance after
    // onComplete.
    bool isReady = true;
    Event<bool> onComplete;
};

TEST_F(MapHudTest, TheCoinCounterFlagsAVideoThatPaysCoinsWhileOneCanBeWatched) {
    profile::CoinsManager coins;
    DI::Bind(Ref(&coins));
    Videos videos;
    // Bound before the panel is built, so the panel can find the service when it starts.
    DI::Bind<ad::IAdManager>(Ref<ad::IAdManager>(&videos));
    SceneObject& root = Build(R"(<object name="Coins" from="kit/Counter">
        <CoinsPanel counter="@Amount:AnimatedCounter" alertIcon="@Alert"/>
        <object name="Alert" active="false"/>
      </object>)");
    RunFrames();
    const Ref<SceneObject> alert = root.FindDescendant("Alert");
    EXPECT_TRUE(alert->IsActiveSelf());

    // Readiness changes before the event is raised, so the icon staying on proves that the panel
    // has not asked again yet.
    videos.isReady = false;
    videos.onComplete.Raise(true);
    EXPECT_TRUE(alert->IsActiveSelf()) << "looked at again a moment after the video";
    // The extra tenth of a second carries the run past the delay, whatever its value.
    RunSeconds(CoinsPanel::AFTER_VIDEO_DELAY + 0.1f);
    EXPECT_FALSE(alert->IsActiveSelf());
}

}  // namespace
}  // namespace ottra::map
