/*
 * Steps the intro through its running time and watches which sounds play and how often its
 * completion callback fires.
 */
#include <gtest/gtest.h>

#include "app/Components.h"
#include "support/EngineTest.h"
#include "tutorial/Intro.h"
#include "ui/sound/SoundManager.h"

namespace ottra::tutorial {
namespace {

constexpr const char* FIRST_VOICE = "Intro1_Oren Vale - Ottra Merivale 1";

class IntroTest : public test::EngineTest {
protected:
    IntroTest() : EngineTest(app::RegisterComponents) {
        Build(R"(<object from="kit/Services"/>)");
        Build(R"(<object from="kit/InterfaceCamera"/>)");
        // Counting the calls, instead of setting a flag, lets the tests notice a second one.
        _intro = Intro::Create([this] { ++_completions; });
        RunFrames();
    }

    Ref<Intro> _intro;
    int _completions = 0;
};

TEST_F(IntroTest, PlaysItsMusicAndVoicesAndCallsBackWhenItsTimeIsUp) {
    EXPECT_EQ(SoundManager::GetLastPlayedMusic(), Intro::MUSIC);
    _intro->PlayVoice1();
    EXPECT_TRUE(SoundManager::IsSoundPlaying(FIRST_VOICE));
    // Stops a second short of the end, and the 1.5 seconds below then carry it past.
    RunSeconds(Intro::DURATION - 1);
    EXPECT_EQ(_completions, 0);
    RunSeconds(1.5f);
    EXPECT_EQ(_completions, 1);
}

TEST_F(IntroTest, ASkipCallsBackOnceAtOnceAndSilencesTheVoicesThatWouldFollow) {
    RunSeconds(10);
    _intro->SkipIntro();
    EXPECT_EQ(_completions, 1);
    EXPECT_TRUE(SoundManager::GetLastPlayedMusic().empty());
    _intro->PlayVoice1();
    EXPECT_FALSE(SoundManager::IsSoundPlaying(FIRST_VOICE));
    // Ten seconds had passed before the skip, so this runs beyond the moment the unskipped intro
    // would have ended.
    RunSeconds(Intro::DURATION);
    EXPECT_EQ(_completions, 1);
}

}  // namespace
}  // namespace ottra::tutorial
