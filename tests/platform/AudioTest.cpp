/*
 * Tests sound in two ways: voices of the platform, timed by the virtual clock with no samples
 * made, and the mixer, whose samples are measured. Both use a half-second tone that is made anew
 * with the sox tool before each test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Mixer.h"
#include "platform/Platform.h"

namespace ottra::platform {
namespace {

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Mono and at another rate than the mixer's, so that it has to be converted.
        const std::string command = "sox -n -r 22050 -c 1 " + path.string() + " synth 0.5 sine 440 vol 0.8";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// The loudest sample of the mixer's next tenth of a second.
    float NextPeak() {
        // The factor of 2 is for two channels.
        std::vector<float> samples(Mixer::SAMPLE_RATE / 10 * 2);
        mixer.Mix(samples);
        return std::ranges::max(samples);
    }

    Platform platform;
    // Built from the platform's folder, so it must be declared after the platform.
    const std::filesystem::path path = platform.files.Folder() / "tone.ogg";
    Mixer mixer;
};

TEST_F(AudioTest, ASilentVoiceEndsOnTimeAndPausesDoNotCount) {
    const SoundFile tone = SoundFile::Open(path).value();
    const auto once = platform.audio.Play(tone, false, 1);
    const auto looped = platform.audio.Play(tone, true, 1);
    platform.virtualClock->Advance(0.3);
    once->Pause();
    EXPECT_FALSE(once->IsPlaying());
    platform.virtualClock->Advance(10);
    once->Resume();
    // 0.3 seconds were played before the pause, so this makes 0.49 of 0.5 and the next step 0.51.
    platform.virtualClock->Advance(0.19);
    EXPECT_TRUE(once->IsPlaying());
    platform.virtualClock->Advance(0.02);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
}

TEST_F(AudioTest, ASoundIsMixedAtItsVolumeForItsLength) {
    mixer.Play(path, false, 0.5f);
    for (int tenth = 0; tenth < 5; ++tenth) {
        // The tone's peak of 0.8 at half volume gives 0.4.
        EXPECT_NEAR(NextPeak(), 0.4f, 0.05f);
    }
    // This tenth may still hold the end of the sound, so it is not checked.
    NextPeak();
    EXPECT_EQ(NextPeak(), 0);
}

TEST_F(AudioTest, ALoopSoundsUntilItIsCutOff) {
    const auto track = mixer.Play(path, true, 1);
    // Two seconds are four passes of the tone.
    for (int tenth = 0; tenth < 20; ++tenth) {
        EXPECT_GT(NextPeak(), 0.7f);
    }
    track->isCutOff = true;
    NextPeak();
    EXPECT_EQ(NextPeak(), 0);
}

TEST_F(AudioTest, AFileThatIsNoSoundStaysSilent) {
    // Replaces the tone that SetUp made.
    ASSERT_TRUE(platform.files.WriteText("tone.ogg", "not a sound"));
    EXPECT_FALSE(SoundFile::Open(path));
    mixer.Play(path, true, 1);
    EXPECT_EQ(NextPeak(), 0);
}

}  // namespace
}  // namespace ottra::platform
