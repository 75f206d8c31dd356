/*
 * Checks how the reward video manager retries preparation and passes on the result of a show,
 * against a host with scripted answers. The manager runs its coroutines on a plain component, and
 * the host stamps each request with the fixture's frame count. Time therefore has to pass through
 * Run, which keeps that count, and host->frame has to be set before the manager is built.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "social/SocialRewardVideoManager.h"
#include "support/EngineTest.h"

namespace ottra::ad {
namespace {

using testing::ElementsAre;

/// A page that answers preparations from a list, and notes when each was asked, in frames from the start.
struct ScriptedHost final : IRewardVideoHost {
    void PrepareRewardVideo(std::function<void(bool)> clbk) override {
        asked.push_back(*frame);
        // An empty list means ready, so a test scripts just the answers it cares about. The value
        // is copied out before the erase below removes it.
        const bool isReady = answers.empty() || answers.front();
        if (!answers.empty()) {
            answers.erase(answers.begin());
        }
        clbk(isReady);
    }
    void ShowRewardVideo(std::function<void(bool)> clbk) override { clbk(showAnswer); }

    std::vector<bool> answers;
    bool showAnswer = true;
    std::vector<int> asked;
    const int* frame = nullptr;
};

class SocialRewardVideoTest : public test::EngineTest {
protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The count goes up after the frame, so a request made within a frame is stamped with
            // the number of frames completed before it.
            RunFrames();
            ++_frame;
        }
    }

    int _frame = 0;
    SceneObject& _owner = SceneObject::Create("Routines");
    Ref<Component> _runner = &_owner.AddComponent<Component>();
};

TEST_F(SocialRewardVideoTest, PreparationRetriesWithGrowingPausesUntilAVideoIsReady) {
    const auto host = std::make_shared<ScriptedHost>();
    host->answers = {false, false, false, false, true};
    host->frame = &_frame;
    SocialRewardVideoManager videos(CoroutineManager(_runner), host);
    // The pauses add up to 1 + 2 + 3 + 4 = 10 seconds, or 600 frames. Running 670 leaves over a
    // second to spare, in which a request after the successful one would show up as a sixth.
    Run(11 * 60 + 10);
    EXPECT_TRUE(videos.IsCanShowRewardVideo());
    ASSERT_EQ(host->asked.size(), 5);
    std::vector<int> pauses;
    for (std::size_t i = 1; i < host->asked.size(); ++i) {
        // Rounding to whole seconds absorbs the odd frame that a coroutine needs to resume: 121
        // frames still count as 2 seconds.
        pauses.push_back(static_cast<int>(std::lround((host->asked[i] - host->asked[i - 1]) / 60.0)));
    }
    EXPECT_THAT(pauses, ElementsAre(1, 2, 3, 4));  // In seconds.
}

TEST_F(SocialRewardVideoTest, AShowWhileNotReadyStartsNoPreparationAndPassesOnTheAnswer) {
    const auto host = std::make_shared<ScriptedHost>();
    host->answers = {false};
    host->showAnswer = false;
    host->frame = &_frame;
    SocialRewardVideoManager videos(CoroutineManager(_runner), host);
    std::vector<bool> shown;
    videos.ShowRewardVideo([&](bool isSuccess) { shown.push_back(isSuccess); });
    EXPECT_THAT(shown, ElementsAre(false));
    // No frame has run, so this one request was made while the manager was being built, and the
    // show added none.
    EXPECT_EQ(host->asked.size(), 1);
}

}  // namespace
}  // namespace ottra::ad
