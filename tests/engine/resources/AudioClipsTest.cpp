#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/resources/Resources.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace ottra {
namespace {

// The clips are opened on a thread of their own while the game may already ask for them: whichever comes first, a
// name always gives the same clip, with its length.
TEST(AudioClipsTest, AClipIsTheSameObjectWhetherAskedForBeforeOrAfterTheClipsWereOpened) {
    const test::TempFolder data;
    const std::filesystem::path folder = data.Path() / "audio";
    std::filesystem::create_directories(folder);
    constexpr int CLIPS = 12;
    for (int i = 0; i < CLIPS; ++i) {
        const std::string command = "sox -n -r 22050 -c 1 " +
                                    (folder / ("tone" + std::to_string(i) + ".ogg")).string() + " synth 0.25 sine 440";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    const platform::Platform platform({.builtData = data.Path()});
    const AudioClipPtr last = Resources::FindAudioClip("tone" + std::to_string(CLIPS - 1));
    const AudioClipPtr first = Resources::FindAudioClip("tone0");
    ASSERT_TRUE(last && first);
    // Long enough for the thread to be done with a dozen short clips, many times over.
    for (int round = 0; round < 200; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(Resources::FindAudioClip("tone0"), first);
        EXPECT_EQ(Resources::FindAudioClip("tone" + std::to_string(CLIPS - 1)), last);
    }
    EXPECT_EQ(last->name, "tone11");
    EXPECT_NEAR(last->file.seconds, 0.25, 0.01);
    EXPECT_FALSE(Resources::FindAudioClip("missing"));
}

}  // namespace
}  // namespace ottra
