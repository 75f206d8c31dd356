/*
 * Follows two loading commands that wait for the social host. One is executed directly before the
 * scene exists, the other is pushed to a queue inside it, and both must stay at zero until the
 * scripted page has answered the host's questions. The test then checks that both reach full
 * progress and that no subscription to the host's event is left behind.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "app/loading/SpareCommands.h"
#include "core/loading/LoadingManagerBase.h"
#include "engine/schema/ComponentRegistry.h"
#include "social/ScriptedPage.h"
#include "social/friends/SocialInitializer.h"
#include "support/EngineTest.h"

namespace ottra::app {
namespace {

/// A queue without a bar.
class QuietLoading final : public LoadingManagerBase {
    // The progress and description hooks do nothing, so the inherited queue can run without a
    // loading screen.
    void SetLoadingProgress_w(float /*progress*/) override {}
    void AddCommandDescription(const std::string& /*text*/) override {}
};

constexpr const char* SCENE = R"(
    <scene>
      <object name="Social"><SocialInitializer/></object>
      <object name="Queue"><QuietLoading/></object>
    </scene>)";

class SocialInitCmdTest : public test::EngineTest {
protected:
    // The queue class is known to this test alone, so it is registered under the tag that the
    // scene text uses. The scene is provided here but loaded by the test, which starts a command
    // first.
    SocialInitCmdTest()
        : EngineTest([](ComponentRegistry& registry) {
              RegisterComponents(registry);
              registry.Add<QuietLoading>("QuietLoading");
          }) {
        ProvideScene("Social", SCENE);
    }

    /// Plays the page's part in bringing the social host up, with nobody among the friends.
    void AnswerStartUp() {
        social::test::ScriptedPage& page = *_connected.page;
        // Frames run between the answers so that the host can take one in before the next arrives.
        page.Answer("OKFlashBridge_TryToInit", "true");
        RunFrames(2);
        page.Answer("OKFlashBridge_GetMyInfo", R"({"uid":"77","first_name":"Ada"})");
        RunFrames(2);
        page.Answer("OKFlashBridge_GetMyInfoSmallAvatar", R"({"pic50x50":"http://pictures/me"})");
        RunFrames(2);
        page.Answer("OKFlashBridge_GetFriendsInGameIds", R"({"uids":[]})");
        page.Answer("OKFlashBridge_GetFriendsInGameIds", R"({"uids":[]})");
        page.Answer("OKFlashBridge_GetFriendsNotInGameIds", "[]");
        RunFrames(2);
    }

    social::test::ConnectedPage _connected;
};

TEST_F(SocialInitCmdTest, WaitsForTheSocialHostOnceAndCompletesAtOnceWhenItIsUp) {
    const auto waiting = std::make_shared<LoadingProgressObj>();
    const auto late = std::make_shared<LoadingProgressObj>();
    // At this point the scene with the initializer has not been loaded, so the command has to cope
    // with the host appearing later.
    LoadingManagerBase::Exec(std::make_shared<LoadingCmd_SocialInit>(waiting));
    LoadScene("Social");
    SceneObject::Find("Queue")->GetComponent<QuietLoading>()->PushCommand(
        std::make_shared<LoadingCmd_SocialInit>(late));
    const Ref<social::SocialInitializer> initializer = social::SocialInitializer::GetInst();
    ASSERT_TRUE(initializer);

    // Ten frames pass without an answer from the page, which shows that neither command completes
    // through time alone.
    RunFrames(10);
    EXPECT_EQ(waiting->pr_Progress(), 0.0f);
    EXPECT_EQ(late->pr_Progress(), 0.0f);

    AnswerStartUp();
    ASSERT_TRUE(initializer->IsInitComplete());
    EXPECT_EQ(waiting->pr_Progress(), 1.0f);
    // The finished command must have taken its handler off the event, or the handler would stay
    // attached after its work is done.
    EXPECT_FALSE(initializer->OnInitComplete().HasSubscribers());
    RunFrames(3);  // The next command of a queue runs a frame after it is shown.
    EXPECT_EQ(late->pr_Progress(), 1.0f);
}

}  // namespace
}  // namespace ottra::app
