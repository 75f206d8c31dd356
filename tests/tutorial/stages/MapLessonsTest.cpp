#include <gmock/gmock.h>

#include <vector>

#include "core/DI.h"
#include "engine/draw/Camera.h"
#include "engine/layout/CanvasGroup.h"
#include "map/IMapLevel.h"
#include "profile/ProfileManager.h"
#include "profile/managers/GameProgressManager.h"
#include "support/TestConf.h"
#include "support/UiTest.h"
#include "tutorial/stages/LessonPlayerFake.h"
#include "tutorial/stages/map/MapStages.h"
#include "ui/InputLock.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::tutorial::test {
namespace {

using testing::ElementsAre;

/// The map's level buttons, standing where the test puts them, and the clicks sent to them.
class LevelsStandIn final : public map::IMapLevelsMediator, public Lifetime {
public:
    // An unknown level makes at() throw, so a lesson that asks for a position without checking
    // LevelExist first fails its test.
    Vec2 GetLevelPointPoisition(int levelId) const override { return positions.at(levelId); }
    bool LevelExist(int levelId) const override { return positions.contains(levelId); }
    void UpdateLevelsState(float /*time*/) override {}
    // The click is recorded and no event is raised, so the tests see just what the lesson sent.
    void SendLevelClick(int levelId) override { clicked.push_back(levelId); }
    int LevelCount() const override { return static_cast<int>(positions.size()); }
    const Event<int>& OnLevelClick() const override { return _event; }
    const Event<int>& OnDisabledLevelClick() const override { return _event; }

    std::map<int, Vec2> positions;
    std::vector<int> clicked;

private:
    // One event serves both getters, and nothing in this class raises it.
    Event<int> _event;
};

/// A map whose camera looks elsewhere than the interface's, so that a position not carried over misses its button.
class MapLessonsTest : public ottra::test::UiTest {
protected:
    MapLessonsTest() : _profiles(ottra::test::MakeConf()) {
        SceneObject& scene = Build(R"(<object>
            <object name="MapCamera" at="2000 700"><Camera size="576" layers="Map" enabled="false"/></object>
            <object name="OverlayCamera"><Camera size="1024" layers="Overlay" enabled="false"/></object>
            <object name="Overlay"><CanvasGroup/></object>
            <object name="Converter"><CoordConverter mainCamera="@/MapCamera" uiCamera="@/OverlayCamera"/></object>
          </object>)");
        _mapCamera = scene.FindChild("MapCamera")->GetComponent<Camera>();
        _overlayCamera = scene.FindChild("OverlayCamera")->GetComponent<Camera>();
        // The fake player needs a component to run its routines on, and this one belongs to the
        // built scene, so the routines share the life of that object.
        _host = scene.FindChild("Overlay")->GetComponent<CanvasGroup>().Get();
        RunFrames();
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind(Ref(&_profiles));
        DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
        DI::Bind<map::IMapLevelsMediator>(Ref<map::IMapLevelsMediator>(&_levels));
        DI::Bind<CoordConverter>(scene.FindChild("Converter")->GetComponent<CoordConverter>());
        if (const auto transaction = _profiles.CreateSaveTransaction(false)) {
            // Level 21 is the one the lesson should pick. The tests place a button under the same
            // number, or leave it out to see the lesson give up.
            transaction.GameProgress().SetMaxOpenedLevelId(21);
        }
    }

    // The bindings refer to members of this fixture. The destructor's body runs before the members
    // are destroyed, so DI lets go of them while they still exist.
    ~MapLessonsTest() override { DI::UnBindAll(); }

    // The element's position is in overlay units and the button's in map units, so they can't be
    // compared directly. Both are projected to the screen through their own cameras and must meet
    // within half a pixel.
    void ExpectOnButton(const ElementRecord& element, Vec2 mapPos) const {
        // An element that has no position ends the check here, before the optional is read.
        ASSERT_TRUE(element.pos) << element.kind;
        const Vec2 seen = _overlayCamera->WorldToScreen(*element.pos);
        const Vec2 wanted = _mapCamera->WorldToScreen(mapPos);
        EXPECT_NEAR(seen.x, wanted.x, 0.5f) << element.kind;
        EXPECT_NEAR(seen.y, wanted.y, 0.5f) << element.kind;
    }

    profile::ProfileManager _profiles;
    profile::GameProgressManager _progress;
    LevelsStandIn _levels;
    Ref<Camera> _mapCamera;
    Ref<Camera> _overlayCamera;
    Component* _host = nullptr;
};

TEST_F(MapLessonsTest, TheNextLevelLessonFollowsTheHighestOpenLevelAndStartsItAtTheTap) {
    _levels.positions[21] = {2100, 650};
    TutorialStage_08_StartLevelMap stage;
    // Another finished lesson must not be enough, so the first ProcShow is expected to refuse and
    // the second, after the visitors' lesson, to accept.
    stage.CompleteAnyStage(eTutotrial::TUTORIAL_13_BOOST_SCISSORS);
    EXPECT_FALSE(stage.ProcShow()) << "Only the visitors' lesson leads to it";
    stage.CompleteAnyStage(eTutotrial::TUTORIAL_6_VISITOR_BONUS);
    ASSERT_TRUE(stage.ProcShow());

    LessonPlayerFake player(*_host);
    stage.Show(&player);
    EXPECT_TRUE(InputLock::IsGuiLockWith("TutorialStage_08_StartLevelMap"));
    EXPECT_TRUE(player.Shown().empty());
    // The opening wait holds the named lock and shows nothing. It is over within 3.1 seconds, when
    // the lock is gone and the elements are there.
    RunSeconds(3.1f);
    EXPECT_FALSE(InputLock::IsGuiLockWith("TutorialStage_08_StartLevelMap"));
    for (const char* kind : {"dark", "HintText_8", "hand", "lock"}) {
        ExpectOnButton(player.Find(kind), {2100, 650});
    }
    EXPECT_EQ(player.Find("lock").buttonSize, (Vec2{150, 150}));

    // The map camera moves 200 units left while the button stays at its map position, so the
    // button's place on the screen changes. The dark area has to be moved along with it within two
    // frames.
    _mapCamera->GetTransform().SetPosition({1800, 700});
    RunFrames(2);
    ExpectOnButton(player.Find("dark"), {2100, 650});

    // The tap is played by calling the stored callback. It must end the lesson and send exactly
    // one click, for level 21.
    player.Find("lock").onClick();
    EXPECT_FALSE(stage.IsBusy());
    EXPECT_THAT(_levels.clicked, ElementsAre(21));
    stage.Hide();
}

// No position is set, so LevelExist(21) is false. The lesson must still finish after its wait,
// with no element, lock or click left over.
TEST_F(MapLessonsTest, WithoutAButtonForTheLevelTheLessonEndsAndUnlocks) {
    TutorialStage_08_StartLevelMap stage;
    stage.CompleteAnyStage(eTutotrial::TUTORIAL_6_VISITOR_BONUS);
    ASSERT_TRUE(stage.ProcShow());
    LessonPlayerFake player(*_host);
    stage.Show(&player);
    RunSeconds(3.1f);
    EXPECT_FALSE(stage.IsBusy());
    EXPECT_TRUE(player.Shown().empty());
    EXPECT_TRUE(InputLock::IsGuiEnabled());
    EXPECT_TRUE(_levels.clicked.empty());
}

TEST_F(MapLessonsTest, TheLocksOfAWaitGoWithTheOverlay) {
    _levels.positions[21] = {2100, 650};
    TutorialStage_08_StartLevelMap stage;
    stage.CompleteAnyStage(eTutotrial::TUTORIAL_6_VISITOR_BONUS);
    ASSERT_TRUE(stage.ProcShow());
    LessonPlayerFake player(*_host);
    stage.Show(&player);
    ASSERT_FALSE(InputLock::IsGuiEnabled());
    // Destroy stops the routines on the host and does nothing else, and the test doesn't call
    // Hide. The lock has to be released by the end of the waiting routine itself.
    player.Destroy();
    EXPECT_TRUE(InputLock::IsGuiEnabled()) << "A scene that ends mid-wait must not leave the screen locked";
}

}  // namespace
}  // namespace ottra::tutorial::test
