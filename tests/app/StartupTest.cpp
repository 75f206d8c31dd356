/*
 * Runs the game's start-up from the loading scene to the table, the map or the error scene. Launch
 * loads the first scene and resets a frame counter, Step advances both the game and the counter,
 * and FramesUntil steps on until the wanted scene is active and takes input. The tests read
 * progress from the labels on the screen and, once the game is up, look at the services bound in
 * DI. The destructor clears those bindings, so each test starts without them.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/Components.h"
#include "app/loading/LoadingScreen.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "core/Error.h"
#include "core/loading/Loading.h"
#include "core/notifications/LocalNotificationsManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "net/JsonLoader.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/InputLock.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "windows/system/NoticeWindows.h"

namespace ottra {
namespace {

using testing::ElementsAre;

/// The real loading and error scenes, with stand-ins for the scenes that they lead to.
class StartupTest : public test::EngineTest {
protected:
    static constexpr int FRAMES_TO_TABLE = 240;  ///< The loading screen holds for 3 s of them by design.

    StartupTest() : EngineTest(app::RegisterComponents) {
        ProvideScene("Game", R"(<scene><object name="Table"><CameraFadeOut/></object></scene>)");
        ProvideScene("Map", R"(<scene><object name="MapRoot"><CameraFadeOut/></object></scene>)");
    }
    ~StartupTest() override { DI::UnBindAll(); }

    std::string ActiveScene() const { return _engine.Scenes().Active().Name(); }

    // Frames run through RunFrames directly are not counted, so a test that measures time has to
    // advance with this method.
    void Step() {
        RunFrames();
        ++_frames;
    }

    /// Runs until `scene` is active and takes input. Answers the frames since the last launch, or -1.
    int FramesUntil(const std::string& scene, int limit = 600) {
        // The limit counts the frames of this call, while the result counts from the launch,
        // including steps taken before. At least one frame runs even if the scene is already
        // active.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (ActiveScene() == scene && InputLock::IsGuiEnabled()) {
                return _frames;
            }
        }
        return -1;
    }

    void Launch() {
        _engine.Scenes().Load("Loading");
        _frames = 0;
    }

    // The object must exist and carry a label, so callers that run while the screen may be leaving
    // look for it first.
    static std::string LabelText(std::string_view name) {
        return SceneObject::Find(name)->GetComponent<Label>()->Text();
    }

    int _frames = 0;
};

TEST_F(StartupTest, AFirstRunGoesStraightToTheTableWithTheBarFollowingTheQueue) {
    // Capturing starts before the launch, so the check at the end covers warnings from the whole
    // run.
    const test::LogCapture log;
    // The version line ends in the code of the running command: "Main initialization", then "Init Udid" with its
    // leading zero kept.
    Launch();
    std::vector<std::string> codes;
    while (codes.size() < 2) {
        Step();
        const std::string code = LabelText("Version").substr(LabelText("Version").rfind('.') + 1);
        // A command can last for several frames, so a code is noted only when it differs from the
        // one before.
        if (code.size() == 4 && (codes.empty() || codes.back() != code)) {
            codes.push_back(code);
        }
    }
    EXPECT_THAT(codes, ElementsAre("45a1", "07ed"));
    EXPECT_THAT(LabelText("Version"), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+\\.07ed"))
        << "before the archive is open the version has no suffix";

    // The bar only moves forward, through the commands, and is full before the screen is left.
    std::set<int> percents;
    int lastPercent = 0;
    std::string version;
    while (SceneObject::Find("Percent")) {
        // Read anew in each pass because the label goes away with the screen. The last value is
        // checked after the loop.
        version = LabelText("Version");
        // The conversion stops at the first character that is not a digit, so a percent sign after
        // the number does no harm.
        const int percent = std::stoi(LabelText("Percent"));
        EXPECT_GE(percent, lastPercent);
        lastPercent = percent;
        percents.insert(percent);
        Step();
    }
    EXPECT_EQ(lastPercent, 100);
    // At least five different values show that the bar moved in steps and did not jump from empty
    // to full.
    EXPECT_GT(percents.size(), 4u);
    EXPECT_THAT(version, testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+ \\([0-9]+\\)\\.[0-9a-f]{4}"))
        << "the archive's version in parentheses, and the last command's code";

    // The frames stepped in the two loops above are part of this number, so it measures the whole
    // start-up.
    const int frames = FramesUntil("Game");
    ASSERT_GT(frames, 0);
    EXPECT_LE(frames, FRAMES_TO_TABLE);
    EXPECT_FALSE(SceneObject::Find("LoadingUI")) << "the loading screen goes once the next scene is there";

    const Ref<profile::IProfile> profile = DI::Get<profile::IProfile>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->GameProgress().LevelStartCounter(), 1);
    EXPECT_TRUE(DI::Get<conf::IConf>());
    EXPECT_THAT(log.Warnings(), testing::IsEmpty()) << "no service is bound twice, nothing is missing";
}

TEST_F(StartupTest, APopupOpenAtTheEndHoldsTheLoadingScreenUntilItCloses) {
    Launch();
    RunFrames(30);
    windows::ExitGameWindow::Create();
    // 360 frames are well beyond the 240 in which a start-up without a popup reaches the table, so
    // still being in the loading scene is due to the popup.
    for (int frame = 0; frame < 360; ++frame) {
        Step();
    }
    EXPECT_EQ(ActiveScene(), "Loading");

    WindowManager::Inst()->OpenWindows().back()->CloseWindow();
    // The difference from this moment is what counts, as the total since the launch includes the
    // long wait.
    const int closedAt = _frames;
    ASSERT_GT(FramesUntil("Game"), 0);
    EXPECT_LE(_frames - closedAt, 60) << "it goes on at once, without waiting its 3 s again";
}

TEST_F(StartupTest, ASecondStarterRemovesItselfAndTheStartUpRunsOnce) {
    Launch();
    // Waits for the second command's code, so that the first one's code has passed and its return
    // would mean a new start. The label is looked up before it is read because it may not exist
    // yet.
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        if (SceneObject::Find("Version") && LabelText("Version").ends_with(".07ed")) {
            break;
        }
    }
    const Ref<SceneObject> second = &SceneObject::Create("SecondStarter");
    second->AddComponent<app::FirstInitInitiator>();
    RunFrames();
    // The reference turns false once its object has been destroyed.
    EXPECT_FALSE(second);

    // The first command's code would come back with a second start.
    while (SceneObject::Find("Version")) {
        EXPECT_THAT(LabelText("Version"), testing::Not(testing::EndsWith(".45a1")));
        Step();
    }
    EXPECT_GT(FramesUntil("Game"), 0);
}

TEST_F(StartupTest, APlayerWhoHasSeenTheIntroGoesToTheMap) {
    {
        // The first run creates the profile that is changed here. The braces end the transaction
        // before the game reloads.
        Launch();
        ASSERT_GT(FramesUntil("Game"), 0);
        const DIVar<profile::IProfileManager> profiles;
        const auto transaction = profiles->CreateSaveTransaction(true);
        transaction.SetIsShowIntro(true);
    }
    Loading::ReloadGame();
    EXPECT_GT(FramesUntil("Map"), 0);
    // The counter keeps the 1 from the first run, so going to the map did not start a level.
    EXPECT_EQ(DI::Get<profile::IProfile>()->GameProgress().LevelStartCounter(), 1);
}

TEST_F(StartupTest, AFatalErrorShowsItsTextAndTheButtonRestartsTheGameTwiceOver) {
    Launch();
    RunFrames(2);
    const Ref<LocalNotificationsManager> reminders = LocalNotificationsManager::Inst();
    ASSERT_TRUE(reminders);
    // The first round raises the error during the start-up, 32 frames after the launch. The second
    // raises it from the table that the first round ended at, which shows that a restarted game
    // can fail and recover again.
    for (int round = 0; round < 2; ++round) {
        RunFrames(30);
        ErrorManager::Error(ErrorSaveLoadProfile{});
        ASSERT_GT(FramesUntil("Error"), 0);
        RunFrames(30);
        EXPECT_EQ(LabelText("Message"), "Error #105");
        EXPECT_FALSE(SceneObject::Find("LoadingUI")) << "the loading screen does not cover the error";

        const Vec2 button = SceneObject::Find("Ok")->GetTransform().WorldBounds().Center();
        // A tap takes screen coordinates, so the centre of the button is converted from world
        // space through the error scene's camera.
        Tap(SceneObject::Find("Camera")->GetComponent<Camera>()->WorldToScreen(button));
        ASSERT_GT(FramesUntil("Game"), 0);
        EXPECT_EQ(LocalNotificationsManager::Inst(), reminders) << "the reminders outlive every restart";
    }
}

TEST_F(StartupTest, AJsonLoadThatFailsWithNobodyToHearItEndsInTheConnectionError) {
    // The backend's login fails all along without an address, and it hears its own failures.
    Launch();
    ASSERT_GT(FramesUntil("Game"), 0);
    // The empty address makes the load fail, but a failure callback is given, so the game stays
    // where it is.
    WebRequestJsonLoader::Inst()->Load("", std::nullopt, {}, [](const Json&) {}, [](const std::string&) {});
    RunFrames(30);
    EXPECT_EQ(ActiveScene(), "Game");

    // The same failing load without that last callback has to lead to the error scene.
    WebRequestJsonLoader::Inst()->Load("", std::nullopt, {}, [](const Json&) {});
    ASSERT_GT(FramesUntil("Error"), 0);
    RunFrames(30);
    EXPECT_EQ(LabelText("Message"), "Connection error");
}

}  // namespace
}  // namespace ottra
