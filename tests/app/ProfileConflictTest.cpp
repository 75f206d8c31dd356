/*
 * Plays a disagreement between the device's profile and the backend's from the first sync to its
 * outcome. A scripted server answers with a conflict once or twice and then accepts an upload,
 * while the fixture loads a small scene with the sync components and binds the services they need.
 * A test sets the local progress first and then calls StartSync, because the outcome depends on
 * what the device holds by then. With progress on the device the choice popup opens, and without
 * any the backend's profile is taken and the scene restarts.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "app/sync/OttraUserProfile.h"
#include "backend/GameRequests.h"
#include "backend/ScriptedBackend.h"
#include "backend/login/UdidGenerator.h"
#include "core/RealTimeSystem.h"
#include "crypto/Zip.h"
#include "engine/text/Label.h"
#include "profile/ProfileManager.h"
#include "support/EngineTest.h"
#include "support/TestConf.h"
#include "ui/InputLock.h"
#include "ui/window/Window.h"
#include "ui/window/WindowManager.h"
#include "windows/system/ProgressWindows.h"

namespace ottra::app {
namespace {

using namespace backend::scripted;
using eSyncResult = backend::SyncProfileResult::eSyncResult;

// The fixture looks up the Sync object by its name, and the restart loads this same scene again.
constexpr const char* SCENE = R"(
    <scene>
      <object name="UiServices" from="kit/UiServices"/>
      <object name="Windows" from="kit/Windows"/>
      <object name="Services"><RealTimeSystemSimple/><SceneLoader/><ScenesResourcesManager/></object>
      <object name="Sync"><GameRequests/><OttraUserProfile/></object>
    </scene>)";

/// The backend holds another profile, at level 30 with 900 coins, reports it for that many requests and takes the
/// next upload.
std::vector<Answer> ConflictThenSuccess(const std::shared_ptr<conf::Conf>& conf, int conflicts) {
    // A manager of its own builds the backend's profile, so the device's one stays untouched.
    profile::ProfileManager cloud(conf);
    {
        // The inner braces end this transaction before the profile is serialized below.
        const auto transaction = cloud.CreateSaveTransaction(false);
        transaction.GameProgress().SetMaxOpenedLevelId(30);
        transaction.VirtualGoods().SetGold(900);
    }
    const Json document = cloud.Profile().Serialize();
    const auto zipped = Zip::ZipData(AsBytes(WriteJson(document)));
    // The parentheses select the constructor that repeats one value: 2 conflicts give conflict,
    // conflict, success once the line below has added the last answer.
    std::vector<Answer> answers(conflicts,
                                Success(backend::SyncProfileResult{
                                    .result = eSyncResult::CONFLICT_FOUND_PROFILE, .revision = 3, .profile = zipped}));
    answers.push_back(Success(backend::SyncProfileResult{.result = eSyncResult::SUCCESS}));
    return answers;
}

class ProfileConflictTest : public test::EngineTest {
protected:
    // Building the answers needs the configuration, so _conf has to be declared before _server:
    // members are initialized in the order of their declaration.
    explicit ProfileConflictTest(int conflicts = 1)
        : EngineTest(RegisterComponents), _server(ConflictThenSuccess(_conf, conflicts)) {
        ProvideScene("Sync", SCENE);
        // The scene has to be loaded before the bindings, as the clock and the requests bound
        // below are components in it.
        LoadScene("Sync");
        backend::UdidGeneratorDevice::Create();
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IProfile>(_profiles->LocalProfile());
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind(_profiles);
        const Ref<backend::GameRequests> requests = SceneObject::Find("Sync")->GetComponent<backend::GameRequests>();
        requests->Init(std::make_shared<Login>(_server.Address()), true, nullptr);
        DI::Bind<backend::IGameRequests>(Ref<backend::IGameRequests>(requests.Get()));
    }
    // Bindings are reached through static calls and not through the fixture, so they are cleared
    // here before the next test binds its own.
    ~ProfileConflictTest() override { DI::UnBindAll(); }

    // Kept out of the constructor so that a test can give the device some progress before the
    // profiles are compared.
    void StartSync() {
        OttraUserProfile::Inst()->Init(_profiles.get(), [] {}, [] {});
    }

    /// Every text of the open choice popup, joined.
    static std::string PopupTexts() {
        // Without an open popup the result is an empty string.
        const auto popup = SceneObject::Find("SyncGameWindow");
        std::string texts;
        for (const auto& label : popup ? popup->GetComponentsInChildren<Label>() : std::vector<Ref<Label>>{}) {
            // The bar keeps the end of one label and the start of the next from reading as one
            // text.
            texts += label->Text() + "|";
        }
        return texts;
    }

    std::shared_ptr<conf::Conf> _conf = test::MakeConf();
    std::shared_ptr<profile::ProfileManager> _profiles = std::make_shared<profile::ProfileManager>(_conf);
    test::ScriptedServer _server;
};

TEST_F(ProfileConflictTest, ChoosingTheDevicesProgressShowsBothSidesAndFreesInputAfterTheUpload) {
    {
        const auto transaction = _profiles->CreateSaveTransaction(false);
        transaction.GameProgress().SetMaxOpenedLevelId(7);
        transaction.VirtualGoods().SetGold(1234);
    }
    StartSync();
    ASSERT_TRUE(RunUntil([] { return SceneObject::Find("SyncGameWindow") != nullptr; }));
    RunSeconds(1);
    const std::string texts = PopupTexts();
    // Thousands are set apart by a space, so 1234 coins read as 1 234.
    const auto device = texts.find("Level 7, 1 234 coins");
    const auto cloud = texts.find("Level 30, 900 coins");
    ASSERT_NE(device, std::string::npos) << texts;
    ASSERT_NE(cloud, std::string::npos) << texts;
    EXPECT_LT(device, cloud) << "the device comes first";

    SceneObject::Find("SyncGameWindow")->GetComponent<windows::SyncGameWindow>()->OnUseDeviceClick();
    // Input must be locked as soon as the click handler returns, and is freed later, while frames
    // run.
    EXPECT_TRUE(InputLock::IsGuiLockWith(OttraUserProfileMobileBehaviour::LOCK));
    ASSERT_TRUE(RunUntil([] { return !InputLock::IsGuiLockWith(OttraUserProfileMobileBehaviour::LOCK); }));
    EXPECT_EQ(_profiles->Profile().VirtualGoods().Gold(), 1234);
}

TEST_F(ProfileConflictTest, AFreshDeviceTakesTheBackendsProgressWithoutAskingAndRestarts) {
    bool wasAsked = false;
    // This reference turns false when its object is destroyed, which is how the restart is noticed
    // below. It has to be taken before the sync starts.
    const auto firstRun = OttraUserProfile::Inst();
    StartSync();
    // The restart loads the first scene, this one, anew.
    ASSERT_TRUE(RunUntil([&] {
        // Looked for at each poll, since a popup that opened and closed before the restart would
        // leave no trace at the end.
        wasAsked = wasAsked || SceneObject::Find("SyncGameWindow") != nullptr;
        return !firstRun;
    }));
    EXPECT_FALSE(wasAsked);
    // The fixture shares ownership of the manager, so it can still be read after the scene and its
    // components have been replaced.
    EXPECT_EQ(_profiles->Profile().VirtualGoods().Gold(), 900);
    EXPECT_EQ(_profiles->Profile().GameProgress().MaxOpenedLevelId(), 30);
}

// Two conflicts cover the sync at the start and the upload of the save made meanwhile. The success
// that follows is left for the upload of the player's choice.
class RepeatedConflictTest : public ProfileConflictTest {
protected:
    RepeatedConflictTest() : ProfileConflictTest(2) {}
};

TEST_F(RepeatedConflictTest, ASaveWhileThePlayerDecidesAsksNoSecondTime) {
    {
        const auto transaction = _profiles->CreateSaveTransaction(false);
        transaction.GameProgress().SetMaxOpenedLevelId(7);
    }
    StartSync();
    ASSERT_TRUE(RunUntil([] { return SceneObject::Find("SyncGameWindow") != nullptr; }));
    _profiles->InitiateSaveProfile(false);                                  // Its upload meets the same disagreement.
    ASSERT_TRUE(RunUntil([&] { return _server.Requests().size() == 2; }));  // The start-up question and the upload.
    // Gives a second popup time to open before the windows are counted.
    RunSeconds(1);
    // The list of open windows is counted because a lookup by name gives one object even if two
    // share the name.
    EXPECT_EQ(
        std::ranges::count_if(WindowManager::Inst()->OpenWindows(),
                              [](const Ref<Window>& window) { return window->Object().Name() == "SyncGameWindow"; }),
        1);

    SceneObject::Find("SyncGameWindow")->GetComponent<windows::SyncGameWindow>()->OnUseDeviceClick();
    ASSERT_TRUE(RunUntil([] { return !InputLock::IsGuiLockWith(OttraUserProfileMobileBehaviour::LOCK); }));
    RunSeconds(1);
    EXPECT_EQ(SceneObject::Find("SyncGameWindow"), nullptr);
    // The device's level 7 was chosen, so the backend's 30 must not have replaced it.
    EXPECT_EQ(_profiles->Profile().GameProgress().MaxOpenedLevelId(), 7);
}

}  // namespace
}  // namespace ottra::app
