#include <gmock/gmock.h>

#include "FlowTest.h"
#include "core/DI.h"
#include "game/IModelLocker.h"
#include "game/managers/IGameStateManager.h"
#include "ui/InputLock.h"

namespace ottra::game::test {
namespace {

using testing::ElementsAre;

class LevelFlowTest : public FlowTest {
protected:
    LevelFlowTest() {
        // A peak of three over a talon that lets every card go in one run.
        _table.Add("8C", 0, 0);
        _table.Add("9D", -50, 100);
        _table.Add("10H", 50, 100);
        _table.Deal("7H KC 2D");
    }
};

TEST_F(LevelFlowTest, TheStartDealsTheLevelCountsTheAttemptAndFreesTheInput) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_THAT(_heard, ElementsAre("LevelStart", "UIAppear", "LevelStartComplete"));
    EXPECT_THAT(Field(), ElementsAre("8C", "9D", "10H"));
    EXPECT_EQ(_profiles.Profile().Difficulty().GetLevelAttempt(1), 1);
    EXPECT_FALSE(InputLock::IsGuiLockWith(GameMediator::LOCKER));
}

}  // namespace
}  // namespace ottra::game::test
