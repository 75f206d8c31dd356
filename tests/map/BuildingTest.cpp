/*
 * Runs the map's buildings, their buy panels and popups, the camera and the player's avatar
 * against real profile managers in a small scene, driven by taps and by frames run on demand.
 * BuildingTest binds the services, builds the view and then the BuildingManager, and
 * BuildingPopupTest adds windows, the coin counter and level buttons. A test places buildings,
 * raises a purchase by a tap or by the panel's event, lets time pass, and then reads pearls,
 * progress, popups and the input lock. Profile changes go through save transactions, held in short
 * blocks because a purchase made while one is open cannot be written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "app/Components.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "map/Building.h"
#include "map/BuildingManager.h"
#include "map/BuildingUIPanel.h"
#include "map/CoinsPanel.h"
#include "map/MapLevelsMediator.h"
#include "map/MapPlayer.h"
#include "museum/HarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "social/avatars/AvatarManager.h"
#include "social/friends/FriendsManager.h"
#include "support/EngineTest.h"
#include "support/TestConf.h"
#include "ui/InputLock.h"
#include "ui/gestures/CameraScroll.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/screen/CameraFitters.h"
#include "ui/screen/CoordConverter.h"
#include "ui/window/WindowManager.h"

namespace ottra::map {
namespace {

/// The shipped chapters with the player's real progress: level 6 open, so that pearls are earned, and 10 pearls.
/// "MapItem_01" costs 3 pearls and needs nothing; "MapItem_02" needs it.
class BuildingTest : public ottra::test::EngineTest {
protected:
    // The order matters: the services are bound before the view and the manager are built, so that
    // those components can find them from their first frame. IBuildingManager can only be bound at
    // the end, once its component exists.
    explicit BuildingTest(bool withWindows = false) : EngineTest(app::RegisterComponents) {
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind(Ref(&_profiles));
        DI::Bind(Ref(&_goods));
        // The coins manager is bound under its own type and, on the next line, under its
        // interface. Both lead to the same member, so a change made by way of one is seen through
        // the other.
        DI::Bind(Ref(&_coins));
        DI::Bind<profile::ICoinsManager>(Ref<profile::ICoinsManager>(&_coins));
        DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
        // The clock's component has to exist before RealTimeSystemSimple::Inst() is asked for it
        // on the next line.
        Build(R"(<object name="Clock"><RealTimeSystemSimple/></object>)");
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind<profile::IHarvestingManager>(_harvest);
        {
            // The inner block ends this transaction before any component is built. Left open, it
            // would stand in the way of the first purchase.
            const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
            transaction.GameProgress().SetMaxOpenedLevelId(6);
            _goods.GetWritable(transaction).Pearls().SetValue(10);
        }
        // The popup tests take the complete interface kit. The others get only a resolution
        // manager and an input lock, which is enough for purchases and taps on the map.
        if (withWindows) {
            Instantiate("kit/UiServices");
            Instantiate("kit/Windows");
        } else {
            Build(R"(<object name="Screen"><ResolutionManagerRuntime/></object>)");
            Build(
                R"(<object name="Lock"><InputLock lockCanvas="@Layer"/><object name="Layer" active="false"/></object>)");
        }
        BuildView();
        _manager = Build(R"(<object name="Buildings"><BuildingManager/><BuildingCameraBehaviour/></object>)")
                       .GetComponent<BuildingManager>();
        DI::Bind<IBuildingManager>(Ref<IBuildingManager>(_manager));
    }
    // The lock and the bindings are static and would carry over into the next test, for instance
    // when one ends in the middle of a purchase. The bindings also refer to members of this
    // fixture, and this body runs before those are destroyed.
    ~BuildingTest() override {
        InputLock::UnLockAll_all();
        DI::UnBindAll();
    }

    // The ids are set before the object is activated, so the building starts up knowing its
    // chapter and id. Then a round of frames runs. Tests that care where it stands move it
    // afterwards and run frames again.
    Building& Place(int chapterId, const std::string& id) {
        SceneObject& object = Build(R"(<object from="map/Building"/>)");
        const Ref<Building> building = object.GetComponent<Building>();
        building->SetIds(chapterId, id);
        object.SetActive(true);
        RunFrames();
        return *building;
    }

    int Pearls() const { return _goods.Pearls().Value(); }

    /// The map's camera with its scroll over a long strip, the screen-wide catcher behind it, and the interface layer
    /// with the buildings' buy panels.
    void BuildView() {
        // The strip runs from 0 to 20000 across and 1536 up. The touch area is larger than that,
        // so a press that meets no building still reaches the catcher. The main and interface
        // cameras differ in size, which is why a converter is needed between them.
        SceneObject& view = Build(R"(<object name="View">
            <CameraScroll mainCamera="@Camera" referenceCamera="@ReferenceCamera" leftBottom="@LeftBottom"
              rightTop="@RightTop"/>
            <object name="Camera" at="1024 768"><Camera size="576" layers="Default"/><CameraMathWidthScale/></object>
            <object name="ReferenceCamera"><Camera size="576" layers="Reference" enabled="false"/></object>
            <object name="UICamera"><Camera size="1024" layers="UI" depth="10"/>
              <CoordConverter mainCamera="@/Camera" uiCamera="@/UICamera"/></object>
            <object name="LeftBottom" at="0 0"/><object name="RightTop" at="20000 1536"/>
            <object name="Touch" size="40000 4000"><HitArea/><GlobalMouseDownCatcher/></object>
            <object name="Panels" from="kit/Canvas">
              <BuildingUIPanelsManager childsParent="@" template="map/BuildingUIPanel"/>
            </object>
          </object>)");
        // These bindings are made before the constructor goes on to build the BuildingManager,
        // which works with the view through them.
        DI::Bind<IMapPath>(Ref<IMapPath>(&_path));
        DI::Bind<ICameraScroll>(view.GetComponent<CameraScroll>());
        // This component sits on the main camera's own object, so tests use it both for the zoom
        // and to read where the camera is.
        _scale = view.FindDescendant("Camera")->GetComponent<CameraMathWidthScale>();
        DI::Bind<CameraMathWidthScale>(_scale);
        DI::Bind<ICoordConverter>(view.FindDescendant("UICamera")->GetComponent<CoordConverter>());
        DI::Bind<IGlobalMouseDownCatcher>(view.FindDescendant("Touch")->GetComponent<GlobalMouseDownCatcher>());
        DI::Bind<IBuildingUIPanelsManager>(view.FindDescendant("Panels")->GetComponent<BuildingUIPanelsManager>());
    }

    /// Taps the middle of a world object or of an interface one.
    void TapOn(const SceneObject& object) {
        const Transform& transform = object.GetTransform();
        Vec2 centre = transform.LocalToWorld(transform.LocalRect().Center());
        // A collider takes precedence over the rectangle, since it is what the tap has to hit and
        // its centre may lie elsewhere.
        if (const Ref<BoxCollider> box = object.GetComponent<BoxCollider>()) {
            centre = transform.LocalToWorld(box->LocalBounds().Center());
        }
        // The camera is chosen by the object's layer, so the same call works for a building on the
        // map and for a button in the interface.
        Tap(Camera::ForLayer(object.Layer())->WorldToScreen(centre));
    }

    /// A level line across the map.
    struct FlatPath final : IMapPath, Lifetime {
        Vec2 GetInterpolatedPoint(Vec2 position) const override { return {position.x, 768}; }
    };

    // Must stay declared ahead of _profiles, whose initializer uses it: members are initialized in
    // the order of their declaration.
    std::shared_ptr<conf::Conf> _conf = ottra::test::MakeConf();
    profile::ProfileManager _profiles{_conf};
    profile::VirtualGoodsManager _goods;
    profile::CoinsManager _coins;
    profile::GameProgressManager _progress;
    std::shared_ptr<museum::HarvestingManager> _harvest = std::make_shared<museum::HarvestingManager>();
    FlatPath _path;
    Ref<CameraMathWidthScale> _scale;
    Ref<BuildingManager> _manager;
};

/// The same with the popups' window stack, the live coin panel and the map's level buttons, whose taps are noted.
class BuildingPopupTest : public BuildingTest {
protected:
    BuildingPopupTest() : BuildingTest(true) {
        _panel =
            Build(R"(<object name="Coins" from="kit/Counter"><CoinsPanel counter="@Amount:AnimatedCounter"/></object>)")
                .GetComponent<CoinsPanel>();
        SceneObject& levels = Build(R"(<object name="Levels"><MapLevelsMediator/></object>)");
        const Ref<MapLevelsMediator> mediator = levels.GetComponent<MapLevelsMediator>();
        DI::Bind<IMapLevelsMediator>(Ref<IMapLevelsMediator>(mediator));
        // The clicks are only noted, so a popup that sends the player to a level can be checked
        // without starting that level.
        mediator->OnLevelClick().Subscribe(&levels, [this](int level) { _levelClicks.push_back(level); });
        RunFrames(2);
    }

    /// Every level of chapter 1 won, the pearls set, and those buildings paid for.
    void FinishChapterLevels(int pearls, const std::vector<std::string>& built) {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        // The pearls come first because building takes its price out of them. The sum passed in
        // has to cover the finished buildings and what should remain: 54 pearls less 3 and 6 for
        // the first two leave 45.
        _goods.GetWritable(transaction).Pearls().SetValue(pearls);
        const auto progress = _progress.GetWritable(transaction);
        // The ids must come in the order in which the buildings need one another, or a later one
        // could not be built yet.
        for (const std::string& id : built) {
            progress.TryToBuildBuilding(id);
        }
        // Level 20 is first opened, then made current, completed and moved to the completed ones.
        // The assertion then confirms that this counts as the whole chapter, which
        // TryToOpenNextChapter depends on in the tests below.
        transaction.GameProgress().SetMaxOpenedLevelId(20);
        progress.ChangeCurrentLevel(20);
        progress.CompleteCurrentLevel(3);
        progress.MoveCurrentLevelToCompleted();
        ASSERT_TRUE(_progress.IsAllChaptersLevelComplete());
    }
    std::vector<std::string> OpenPopups() const {
        std::vector<std::string> names;
        // A window that is closing is still in the list while it goes away. Leaving it out lets a
        // test expect no popups soon after an answer.
        for (const auto& window : WindowManager::Inst()->OpenWindows()) {
            if (window && !window->IsClosing()) {
                names.push_back(window->Object().Name());
            }
        }
        return names;
    }
    // Presses the named button in the topmost window, the last in the list, by a real tap, and
    // then lets a second pass. Timings in the tests have to count that second. A failed assertion
    // here ends only this helper, not the test that called it.
    void Answer(std::string_view button) {
        const auto& open = WindowManager::Inst()->OpenWindows();
        ASSERT_FALSE(open.empty());
        const Ref<SceneObject> object = open.back()->Object().FindDescendant(button);
        ASSERT_TRUE(object && object->IsActiveInHierarchy()) << button;
        TapOn(*object);
        RunSeconds(1);
    }

    Ref<CoinsPanel> _panel;
    std::vector<int> _levelClicks;
};

// Two pearls are held against a price of 3. "No" closes the question without effect and leaves the
// building able to ask again. "Yes" is passed on as a click on level 6, the highest one open.
// Neither answer touches the pearls.
TEST_F(BuildingPopupTest, TooFewPearlsAskToPlayTheHighestLevelAndPayNothing) {
    {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        _goods.GetWritable(transaction).Pearls().SetValue(2);
    }
    Building& first = Place(1, "MapItem_01");
    first.OnBuyUIPanelClick();
    RunSeconds(1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"MuseumNeedPearlsWindow"});
    Answer("No");
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_TRUE(_levelClicks.empty());

    first.OnBuyUIPanelClick();
    RunSeconds(1);
    Answer("Yes");
    EXPECT_EQ(_levelClicks, std::vector<int>{6});
    EXPECT_EQ(Pearls(), 2);
    EXPECT_FALSE(_progress.IsBuildingBuilt("MapItem_01"));
}

TEST_F(BuildingPopupTest, TheCoinCounterWaitsForThePrizeOfABuilding) {
    Building& first = Place(1, "MapItem_01");
    first.OnBuyUIPanelClick();
    // No frame has run since the click, so the counter has to be locked within the click itself.
    // Otherwise it could show the prize coins before the popup announces them.
    EXPECT_TRUE(_panel->IsLocked());
    EXPECT_FALSE(first.IsOffered());
    // The building rises for the whole wait under the lock, and only then shows its prize.
    RunSeconds(BuildingManager::BUILD_WAIT - 0.5f);
    EXPECT_FALSE(InputLock::IsGuiEnabled());
    EXPECT_TRUE(OpenPopups().empty());
    // That makes BUILD_WAIT plus one second since the click, which leaves the popup time to open.
    RunSeconds(1.5f);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"GetMapPrizeWindow"});
    EXPECT_TRUE(_panel->IsLocked());
    Answer("Ok");
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_FALSE(_panel->IsLocked());
}

TEST_F(BuildingPopupTest, APurchaseThatCannotBeWrittenRaisesNothingAndShowsNoPrize) {
    Building& first = Place(1, "MapItem_01");
    {
        // Another change of the profile is under way, so the payment cannot be written.
        const profile::IProfileTransaction busy = _profiles.CreateSaveTransaction(false);
        first.OnBuyUIPanelClick();
    }
    // The transaction is closed by now, so this wait also shows that the refused purchase is not
    // tried again later, and that neither the input nor the counter stays locked.
    RunSeconds(BuildingManager::BUILD_WAIT + 1);
    EXPECT_EQ(Pearls(), 10);
    EXPECT_FALSE(_progress.IsBuildingBuilt("MapItem_01"));
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_TRUE(InputLock::IsGuiEnabled());
    EXPECT_FALSE(_panel->IsLocked());
    EXPECT_TRUE(first.IsOffered());
}

TEST_F(BuildingPopupTest, TheCameraRunsAlongTheBuildingsBoughtAtOnceAndEachRisesAsItComesNear) {
    // The chapter's levels are done and the last three buildings are missing, at x = 3000, 3700 and 5600.
    FinishChapterLevels(3 + 6 + 9 + 12 + 15 + 9, {"MapItem_01", "MapItem_02"});
    const Ref<CameraMathWidthScale> scale = _scale;
    const SceneObject& view = scale->Object();
    std::vector<SceneObject*> pictures;
    // The buildings are placed out of order on purpose: the camera has to follow their positions,
    // not the order in which they were created.
    for (const auto& [id, x] :
         std::vector<std::pair<std::string, float>>{{"MapItem_05", 5600}, {"MapItem_03", 3000}, {"MapItem_04", 3700}}) {
        Building& building = Place(1, id);
        building.GetTransform().SetPosition({x, 600});
        pictures.push_back(building.Object().FindDescendant("Picture").Get());
    }
    // One digit for each building from left to right, 1 once its picture is active. The indexes
    // put the order of placing, 05, 03, 04, back into the order along the map, so "110" means that
    // only the one at 5600 is still missing.
    const auto risen = [&pictures] {
        std::string flags;
        for (const SceneObject* picture : {pictures[1], pictures[2], pictures[0]}) {
            flags += picture->IsActiveSelf() ? '1' : '0';
        }
        return flags;
    };
    RunFrames();
    ASSERT_EQ(risen(), "000");

    // Missing buildings keep the chapter from closing, so this call leads to the popup that offers
    // to pay for them.
    _manager->TryToOpenNextChapter();
    RunSeconds(1);
    ASSERT_EQ(OpenPopups(), std::vector<std::string>{"NoWayWindow"});
    Answer("Pearls");  // One second: the zoom and the first half second of the run.
    // The three together cost 9, 12 and 15 pearls, so the 45 left after the setup drop by 36 to 9.
    // The whole sum is gone before the camera has reached the last building.
    EXPECT_EQ(Pearls(), 9);
    EXPECT_FALSE(InputLock::IsGuiEnabled());
    EXPECT_FLOAT_EQ(scale->ScaleCoef(), scale->MaxScaleCoef());
    EXPECT_EQ(risen(), "110");
    RunSeconds(2.5f);  // 3.0 s into the run the camera has not yet passed 4600.
    EXPECT_EQ(risen(), "110");
    RunSeconds(0.5f);
    EXPECT_EQ(risen(), "111");
    // This and the next wait bracket the prize. With 3.5 s of the run gone, 2.0 more bring the
    // camera to the end, and SWEEP_WAIT follows. The popup must be absent 0.3 s before that moment
    // and present 0.3 s after it.
    RunSeconds(2.0f + BuildingManager::SWEEP_WAIT - 0.3f);
    EXPECT_TRUE(OpenPopups().empty());
    RunSeconds(0.6f);
    EXPECT_NEAR(view.GetTransform().Position().x, 5600, 1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"GetMapPrizeWindow"});
    EXPECT_TRUE(InputLock::IsGuiEnabled());
}

TEST_F(BuildingPopupTest, PearlsShortAreBoughtWithCoinsAndTheCounterDropsByThePriceAtOnce) {
    // The last building costs 15 pearls and 4 are held: 11 short, three steps of 5 at 300 coins each.
    FinishChapterLevels(3 + 6 + 9 + 12 + 4, {"MapItem_01", "MapItem_02", "MapItem_03", "MapItem_04"});
    {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        // Adding the difference sets the balance to exactly 5000, whatever the profile started
        // with.
        _coins.CoinsInc(5000 - _coins.Coins().Value(), transaction);
    }
    Place(1, "MapItem_05").GetTransform().SetPosition({3000, 600});
    RunSeconds(3);  // The counter counts up to the gold.
    ASSERT_EQ(_panel->Shown(), 5000);

    _manager->TryToOpenNextChapter();
    RunSeconds(1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"NoWayWindow"});
    EXPECT_EQ(_progress.NeededGoldToBuildAllBuildings(), 900);
    Answer("Coins");
    // Three steps of 5 were paid for although 11 were short, yet 0 remain and not 4: the surplus
    // of the last step is not kept.
    EXPECT_EQ(Pearls(), 0);
    EXPECT_TRUE(_progress.IsBuildingBuilt("MapItem_05"));
    EXPECT_EQ(_coins.Coins().Value(), 5000 - 900 + 1200);  // The building's prize is 1200 coins.
    // The profile already holds 5300, prize included, while the counter shows 4100. It drops by
    // the price but holds the prize back.
    EXPECT_EQ(_panel->Shown(), 5000 - 900);
    RunSeconds(0.5f + BuildingManager::SWEEP_WAIT);  // One building: no run, only the wait.
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"GetMapPrizeWindow"});
    EXPECT_EQ(_panel->Shown(), 5000 - 900);  // Until the prize closes, and the chapter's move begins.
}

TEST_F(BuildingPopupTest, CoinsRiseFromStandingBuildingsInViewWhileTheVisitorsCoinsWait) {
    {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        _progress.GetWritable(transaction).TryToBuildBuilding("MapItem_01");
        _harvest->GetWritable(transaction)->SetEnable();
    }
    Building& standing = Place(1, "MapItem_01");
    Building& far = Place(1, "MapItem_03");
    standing.GetTransform().SetPosition({1000, 600});
    far.GetTransform().SetPosition({15000, 600});
    // Counts the particles now alive over a building, so coins already on their way up are
    // included until they fade.
    const auto coinsOver = [](Building& building) {
        return building.Object().FindDescendant("Ready")->GetComponent<ParticleEmitter>()->ParticleCount();
    };
    // Each collection has its own transaction, which ends with the lambda, before any frames run.
    const auto collect = [this] {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        _harvest->GetWritable(transaction)->Harvest();
    };
    collect();  // A harvest that is not due yet.
    RunSeconds(3);
    ASSERT_FALSE(_harvest->IsCanHarvest());
    EXPECT_EQ(coinsOver(standing), 0);

    {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        // Makes the harvest due at once, so the test need not wait for it. From here on coins
        // should rise over the building that stands.
        _harvest->GetWritable(transaction)->SetToHarvest();
    }
    RunSeconds(2);
    EXPECT_GT(coinsOver(standing), 0);
    EXPECT_EQ(coinsOver(far), 0) << "out of view, and not built";

    collect();
    RunSeconds(3);  // Those out fade on their way up.
    EXPECT_EQ(coinsOver(standing), 0);
}

// One pearl price of 3 is taken from 10, and 7 must remain to the end. Only when the first
// building stands does the second go on offer.
TEST_F(BuildingTest, ABuildingIsPaidOnceAndThenOffersTheOneThatNeedsIt) {
    Building& first = Place(1, "MapItem_01");
    Building& second = Place(1, "MapItem_02");
    EXPECT_TRUE(first.IsOffered());
    EXPECT_FALSE(second.IsOffered());

    first.OnBuyUIPanelClick();
    EXPECT_EQ(Pearls(), 7);
    EXPECT_TRUE(_progress.IsBuildingBuilt("MapItem_01"));
    RunSeconds(BuildingManager::BUILD_WAIT + 0.5f);
    EXPECT_FALSE(first.IsOffered());
    EXPECT_TRUE(second.IsOffered());
    EXPECT_TRUE(InputLock::IsGuiEnabled());

    // The event raised again for a building that stands, as a lesson may raise it, takes nothing.
    first.OnBuyUIPanelClick();
    RunSeconds(BuildingManager::BUILD_WAIT + 0.5f);
    EXPECT_EQ(Pearls(), 7);
}

TEST_F(BuildingTest, ATapOnABuildingOpensItsBuildButtonOverItAndOnlyThatButtonBuysIt) {
    Building& first = Place(1, "MapItem_01");
    first.GetTransform().SetPosition({1500, 600});
    RunFrames();
    // A copy of the building's reference is kept, because it turns empty once the panel's object
    // is gone. The last check relies on that.
    Ref<IBuildingUIPanel> panel = first.UIPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->BuyState(), BuildingUIPanel::eBuyState::HIDE);

    TapOn(first.Object());
    RunSeconds(0.5f);
    EXPECT_EQ(panel->BuyState(), BuildingUIPanel::eBuyState::SHOW);
    EXPECT_NEAR(_scale->GetTransform().Position().x, first.UIPosition().x, 1) << "the camera centres on it";
    EXPECT_EQ(Pearls(), 10);
    std::vector<int> heardWithPearls;
    // Noting the balance at the moment of the event shows the order: the listener still sees 10,
    // and only afterwards are 3 pearls taken.
    first.OnBuyClick().Subscribe(&first.Object(), [&](Building&) { heardWithPearls.push_back(Pearls()); });

    // The button belongs to the interface layer, so this tap goes through the interface camera,
    // unlike the tap on the building above.
    TapOn(*panel->Object().FindDescendant("Build"));
    RunFrames();
    EXPECT_EQ(heardWithPearls, std::vector{10}) << "the building's own listeners hear it ahead of the payment";
    EXPECT_EQ(Pearls(), 7);
    EXPECT_TRUE(_progress.IsBuildingBuilt("MapItem_01"));
    EXPECT_FALSE(first.IsOffered());
    RunSeconds(BuildingUIPanel::SHOW_HIDE_TIME + 0.1f);
    EXPECT_FALSE(panel) << "the price fades and goes";
}

TEST_F(BuildingTest, OneBuildButtonOpensAtATimeAndAPressOnTheMapOrADragClosesIt) {
    // Two plots of one building, side by side, both on offer.
    Building& left = Place(1, "MapItem_01");
    Building& right = Place(1, "MapItem_01");
    left.GetTransform().SetPosition({900, 600});
    right.GetTransform().SetPosition({1500, 600});
    RunFrames();
    // The left building's digit comes first, so "10" means that only the left button is open.
    const auto states = [&] {
        std::string shown;
        for (const Building* building : {&left, &right}) {
            shown += building->UIPanel()->BuyState() == BuildingUIPanel::eBuyState::SHOW ? '1' : '0';
        }
        return shown;
    };

    TapOn(left.Object());
    RunSeconds(0.5f);
    EXPECT_EQ(states(), "10");
    TapOn(right.Object());
    RunSeconds(0.5f);
    EXPECT_EQ(states(), "01");
    // This point lies midway between the plots and 600 above them, so the press meets no building.
    Tap(Camera::ForLayer(left.Object().Layer())->WorldToScreen({1200, 1200}));
    RunSeconds(0.5f);
    EXPECT_EQ(states(), "00");

    // A press on a building that drags the map opens nothing.
    const Vec2 from = Camera::ForLayer(left.Object().Layer())->WorldToScreen(left.GetTransform().Position());
    Press(from);
    // Four steps of 30 with frames between them add up to 120, so the press is seen as a drag and
    // not as a tap. The release comes at the point the last step reached.
    for (int step = 1; step <= 4; ++step) {
        MoveMouse(from + Vec2(30.0f * static_cast<float>(step), 0));
        RunFrames();
    }
    Release(from + Vec2(120, 0));
    RunSeconds(0.5f);
    EXPECT_EQ(states(), "00");
    EXPECT_EQ(Pearls(), 10);
}

// The player is still in chapter 1. The event is raised directly, so the refusal has to come from
// the purchase itself and not from a button that is hidden.
TEST_F(BuildingTest, ABuildingOfAnotherChapterIsNeverPaid) {
    Building& later = Place(2, "MapItem_06");
    later.OnBuyUIPanelClick();
    RunFrames();
    EXPECT_EQ(Pearls(), 10);
    EXPECT_FALSE(_progress.IsBuildingBuilt("MapItem_06"));
}

TEST_F(BuildingTest, LeavingTheMapDuringAPurchaseLeavesNoInputLockBehind) {
    Place(1, "MapItem_01").OnBuyUIPanelClick();
    EXPECT_FALSE(InputLock::IsGuiEnabled());
    // The manager goes while the building is still rising, so the lock it took has to be released
    // with it. The check comes before the fixture's destructor, which would lift any lock.
    _manager->Object().Destroy();
    RunFrames();
    EXPECT_TRUE(InputLock::IsGuiEnabled());
}

TEST_F(BuildingTest, AfterTheLastChapterHasClosedNothingIsLeftToClose) {
    {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        transaction.GameProgress().SetCurrentChapter(15);
    }
    // With no configuration for the current chapter, the call below has to end early: the chapter
    // number stays and no input lock is taken.
    ASSERT_EQ(_progress.CurrentChapterConf(), nullptr);
    _manager->TryToOpenNextChapter();
    RunFrames();
    EXPECT_EQ(_progress.CurrentChapterId(), 15);
    EXPECT_TRUE(InputLock::IsGuiEnabled());
}

TEST_F(BuildingTest, TheAvatarHopsInAnArcToTheCurrentLevelAndStandsStillWhereItIs) {
    // Two buttons at the same height, 400 apart; the avatar starts on level 1.
    SceneObject& levels = Build(R"(<object name="Levels" active="false"><MapLevelsMediator/></object>)");
    for (const int level : {1, 2}) {
        SceneObject& button = Build(R"(<object from="map/Level"/>)", levels);
        // The level is set before the button is activated and handed to the mediator, and the
        // mediator's own object is activated only after both buttons are in.
        button.GetComponent<MapLevel>()->SetLevel(level);
        button.GetTransform().SetLocalPosition({static_cast<float>(400 * level), 700});
        button.SetActive(true);
        levels.GetComponent<MapLevelsMediator>()->AddLevel(button.GetComponent<MapLevel>());
    }
    levels.SetActive(true);
    // Bound before the avatar is built, since the avatar takes its starting place from the button
    // of the current level.
    DI::Bind<IMapLevelsMediator>(Ref<IMapLevelsMediator>(levels.GetComponent<MapLevelsMediator>()));
    MapPlayer& avatar = *Build(R"(<object name="Avatar"><MapPlayer/></object>)").GetComponent<MapPlayer>();
    int landings = 0;
    avatar.OnUpdatePosition().Subscribe(&avatar, [&landings] { ++landings; });
    RunFrames();
    EXPECT_EQ(avatar.GetTransform().LocalPosition(), Vec2(400, 700));

    // The current level has not changed, so no hop may start. The wait is longer than the time
    // passed in, so a landing would have been noted by then.
    avatar.UpdateLevel(1.0f);
    RunSeconds(1.2f);
    EXPECT_EQ(landings, 0);

    {
        const profile::IProfileTransaction transaction = _profiles.CreateSaveTransaction(false);
        _progress.GetWritable(transaction).ChangeCurrentLevel(2);
    }
    avatar.UpdateLevel(1.0f);
    float highest = 0;
    // The height is sampled after each run of frames, as the top of the arc is passed in
    // mid-flight. The samples may just miss the peak, hence the tolerance of 1.
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        highest = std::max(highest, avatar.GetTransform().LocalPosition().y);
    }
    EXPECT_NEAR(highest, 700 + MapPlayer::ADDITION_Y_FOR_FLY_BETWEEN_LEVELS, 1);
    EXPECT_EQ(avatar.GetTransform().LocalPosition(), Vec2(800, 700));
    EXPECT_EQ(landings, 1);
}

/// Someone whose picture is set.
struct AvatarOwner final : friends::IFriendsManager {
    friends::UserList Friends() const override { return {}; }
    const friends::IUser& Me() const override { return me; }
    const Event<>& OnUpdateFriends() const override { return onUpdate; }
    void Init(std::shared_ptr<social::ISocial>, Ref<backend::IGameRequests>) override {}

    // Open to the test, which sets another picture address on it between rounds.
    friends::User me;
    Event<> onUpdate;
};

TEST_F(BuildingTest, TheAvatarShowsTheDefaultUntilThePlayersOwnPictureArrivesEachAsWideAsTheLayoutsPicture) {
    DI::Bind<IMapLevelsMediator>(Ref<IMapLevelsMediator>(
        Build(R"(<object name="Levels"><MapLevelsMediator/></object>)").GetComponent<MapLevelsMediator>()));
    const Ref<friends::AvatarManager> avatars = Build(R"(
        <object><AvatarManager defaultAvatar="MapAvatar">
          <specialAvatars><avatar name="gull" avatar="MapAvatarGull"/></specialAvatars>
        </AvatarManager></object>)")
                                                    .GetComponent<friends::AvatarManager>();
    DI::Bind<friends::IAvatarManager>(Ref<friends::IAvatarManager>(avatars.Get()));
    const auto owner = std::make_shared<AvatarOwner>();
    // The same object is bound under the interface and kept here under its own type, so a change
    // to its user is seen by the avatar manager.
    DI::Bind<friends::IFriendsManager>(std::shared_ptr<friends::IFriendsManager>(owner));

    // Builds a new avatar for each round and returns the sprite its renderer holds after the
    // frames have run. The layout starts with the pin sprite, so getting another one back proves
    // that it was replaced.
    const auto show = [this] {
        SceneObject& avatar = Build(R"(<object name="Avatar"><MapPlayer avatarIcon="@Picture"/>
                                         <object name="Picture"><SpriteRenderer sprite="MapAvatarPin"/></object>
                                       </object>)");
        RunFrames();
        return avatar.FindChild("Picture")->GetComponent<SpriteRenderer>()->GetSprite();
    };
    const float width = Resources::GetSprite("MapAvatarPin")->size.x;
    for (const auto& [address, picture] : {std::pair{"", "MapAvatar"}, std::pair{"gull", "MapAvatarGull"}}) {
        SCOPED_TRACE(address);
        owner->me.avatarUrl = address;
        const SpritePtr shown = show();
        const SpritePtr texture = Resources::GetSprite(picture);
        EXPECT_EQ(shown->name, picture);
        EXPECT_NEAR(shown->size.x, std::round(width), 0.001f);
        // The height follows from the same factor as the width, so the proportions are kept: a
        // texture of 200 by 100 shown 50 wide would be 25 high.
        EXPECT_NEAR(shown->size.y, texture->size.y * std::round(width) / texture->size.x, 0.001f);
        EXPECT_EQ(shown->pivot, Vec2(0.5f, 0.5f));
        // Only the size and pivot may differ from the loaded sprite. The picture behind it has to
        // be the same.
        EXPECT_EQ(shown->picture, texture->picture);
    }
}

}  // namespace
}  // namespace ottra::map
