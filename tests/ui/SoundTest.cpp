/*
 * Drives the sound classes through simulated time and reads the result from the audio sources on
 * the manager's object. The tests request sounds and music, let frames or seconds pass, and check
 * which clips play and how loudly.
 */
#include <gmock/gmock.h>

#include "support/UiTest.h"
#include "ui/sound/MusicMaxVolume.h"
#include "ui/sound/SoundCutter.h"
#include "ui/sound/SoundManager.h"

namespace ottra {
namespace {

class SoundTest : public test::UiTest {
protected:
    /// How loud that clip is heard now.
    static float VolumeOf(std::string_view name) {
        // Silence and absence look the same here: a clip that isn't playing gives 0, as does one
        // playing at no volume.
        for (const auto& source : SoundManager::Inst()->Object().GetComponents<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()->name == name) {
                return source->Volume();
            }
        }
        return 0;
    }
};

TEST_F(SoundTest, AWindowsSoundSwallowsTheClickAndACeaselessRequestWaits) {
    SoundCutter::PlaySound("ButtonClick");
    RunFrames();
    for (int frame = 0; frame < 5; ++frame) {
        // Repeating the request on each frame keeps putting it off, so neither sound starts during
        // the loop. It plays after the first frame that brings no new request.
        SoundCutter::PlaySound("WindowOpen");
        RunFrames();
        EXPECT_FALSE(SoundManager::IsSoundPlaying("ButtonClick") || SoundManager::IsSoundPlaying("WindowOpen"));
    }
    RunFrames();
    EXPECT_TRUE(SoundManager::IsSoundPlaying("WindowOpen"));
}

TEST_F(SoundTest, TracksCrossFadeAndAMissingOneBringsNoOldTrackBack) {
    SoundManager::PlayMusic("title", true);
    RunSeconds(2);
    SoundManager::PlayMusic("level_1", true);
    RunSeconds(0.25f);
    // A quarter of a second into a one-second fade, the old track is at 0.75 and the new one at
    // 0.25.
    EXPECT_NEAR(VolumeOf("title"), 0.75f, 0.02f);
    EXPECT_NEAR(VolumeOf("level_1"), 0.25f, 0.02f);

    SoundManager::PlayMusic("level_2", true);
    // The missing track still replaces the one before it, so all three known tracks must end
    // silent.
    SoundManager::PlayMusic("no such track", false);
    RunSeconds(2);
    EXPECT_EQ(VolumeOf("title") + VolumeOf("level_1") + VolumeOf("level_2"), 0);
}

TEST_F(SoundTest, MusicIsDuckedCappedAndLockedAndComesBack) {
    SoundManager::PlayMusic("title", true);
    SoundManager::PlaySound("Congratulations", false, true);
    RunSeconds(1);
    EXPECT_NEAR(VolumeOf("title"), 0.2f, 0.01f);
    RunSeconds(15);
    EXPECT_EQ(VolumeOf("title"), 1);

    MusicMaxVolume caps;
    caps.LockMaxVolume("Story", 0.5f);
    caps.LockMaxVolume("Voice", 0.3f);
    // With the lower cap of 0.3 gone, the one of 0.5 still holds.
    caps.UnLockMaxVolume("Voice");
    SoundManager::LockMusic("Ad");
    RunFrames();
    EXPECT_EQ(VolumeOf("title"), 0);
    SoundManager::UnLockMusic("Ad");
    // No frame runs after the unlock, so the volume must return within the call, and to the cap
    // instead of 1.
    EXPECT_EQ(VolumeOf("title"), 0.5f);
}

}  // namespace
}  // namespace ottra
