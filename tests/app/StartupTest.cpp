#include <gmock/gmock.h>

#include "app/Components.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "core/Error.h"
#include "core/loading/Loading.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "support/EngineTest.h"
#include "ui/InputLock.h"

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

    void Step() {
        RunFrames();
        ++_frames;
    }

    /// Runs until `scene` is active and takes input. Answers the frames since the last launch, or -1.
    int FramesUntil(const std::string& scene, int limit = 600) {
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

    static std::string LabelText(std::string_view name) {
        return SceneObject::Find(name)->GetComponent<Label>()->Text();
    }

    int _frames = 0;
};

TEST_F(StartupTest, AFirstRunGoesStraightToTheTableWithTheBarFollowingTheQueue) {
    // The version line ends in the code of the running command: "Main initialization", then "Init Udid" with its
    // leading zero kept.
    Launch();
    std::vector<std::string> codes;
    while (codes.size() < 2) {
        Step();
        const std::string code = LabelText("Version").substr(LabelText("Version").rfind('.') + 1);
        if (code.size() == 4 && (codes.empty() || codes.back() != code)) {
            codes.push_back(code);
        }
    }
    EXPECT_THAT(codes, ElementsAre("45a1", "07ed"));

    // The bar only moves forward, and is full by the time the screen is left.
    int lastPercent = 0;
    while (_frames < 120) {
        Step();
        const int percent = std::stoi(LabelText("Percent"));
        EXPECT_GE(percent, lastPercent);
        lastPercent = percent;
    }
    EXPECT_GT(lastPercent, 50);
    EXPECT_LT(lastPercent, 100) << "the screen holds for 3 s, so the last command has not finished";

    const int frames = FramesUntil("Game");
    ASSERT_GT(frames, 0);
    EXPECT_LE(frames, FRAMES_TO_TABLE);
    EXPECT_FALSE(SceneObject::Find("LoadingUI")) << "the loading screen goes once the next scene is there";

    const Ref<profile::IProfile> profile = DI::Get<profile::IProfile>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->GameProgress().LevelStartCounter(), 1);
    EXPECT_TRUE(DI::Get<conf::IConf>());
}

TEST_F(StartupTest, APlayerWhoHasSeenTheIntroGoesToTheMap) {
    {
        Launch();
        ASSERT_GT(FramesUntil("Game"), 0);
        const DIVar<profile::IProfileManager> profiles;
        const auto transaction = profiles->CreateSaveTransaction(true);
        transaction.SetIsShowIntro(true);
    }
    Loading::ReloadGame();
    EXPECT_GT(FramesUntil("Map"), 0);
    EXPECT_EQ(DI::Get<profile::IProfile>()->GameProgress().LevelStartCounter(), 1);
}

TEST_F(StartupTest, AFatalErrorShowsItsTextAndTheButtonRestartsTheGameTwiceOver) {
    Launch();
    for (int round = 0; round < 2; ++round) {
        RunFrames(30);
        ErrorManager::Error(ErrorSaveLoadProfile{});
        ASSERT_GT(FramesUntil("Error"), 0);
        RunFrames(30);
        EXPECT_EQ(LabelText("Message"), "Error #105");

        const Vec2 button = SceneObject::Find("Restart")->GetTransform().WorldBounds().Center();
        Tap(SceneObject::Find("Camera")->GetComponent<Camera>()->WorldToScreen(button));
        ASSERT_GT(FramesUntil("Game"), 0);
    }
}

}  // namespace
}  // namespace ottra
