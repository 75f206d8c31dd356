/*
 * Checks that the dove's idle loop starts with the level, survives a second report of the dove and
 * stops when the scene is left.
 */
#include <gmock/gmock.h>

#include "FlowTest.h"
#include "core/loading/SceneLoader.h"
#include "game/GameSoundManager.h"
#include "ui/sound/SoundManager.h"

namespace ottra::game::test {
namespace {

class SoundTest : public FlowTest {
protected:
    SoundTest() {
        _table.Add(model::eCard::DOVE, -300);
        _table.Add(model::eCard::LETTER, 300);
        // The 8C fits on the 7H, so a turn can be played that leaves the dove where it is.
        _table.Add("8C", 0);
        _table.Deal("7H KC");
    }
};

TEST_F(SoundTest, TheDovesLoopPlaysOnceWhileItIsOnScreenAndEndsWithTheScene) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    ASSERT_TRUE(SoundManager::IsSoundPlaying(GameSoundManager::DOVE_IDLE));
    Tap("8C");  // Reports the dove again while the loop plays.
    EXPECT_TRUE(SoundManager::IsSoundPlaying(GameSoundManager::DOVE_IDLE));

    // The level is left unfinished, so it is the scene's end that has to stop the loop.
    SceneLoader::Inst()->LoadScene("Map");
    ASSERT_TRUE(RunUntil([this] { return _engine.Scenes().Active().Name() == "Map"; }));
    EXPECT_FALSE(SoundManager::IsSoundPlaying(GameSoundManager::DOVE_IDLE));
}

}  // namespace
}  // namespace ottra::game::test
