/*
 * Checks that replaying a shipped level with one seed gives equal results, and how ShippedData
 * answers repeated and unknown level numbers.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "sim/LevelSource.h"
#include "sim/Simulation.h"

namespace ottra::sim {
namespace {

class SimulationTest : public testing::Test {
protected:
    platform::Platform _platform;
    ShippedData _shipped{_platform.builtData};
};

TEST_F(SimulationTest, TheSameSeedPlaysTheSameGamesOfAShippedLevel) {
    const auto level = _shipped.Level(1);
    ASSERT_TRUE(level);
    const Simulation simulation(_shipped.Conf(), {.games = 4, .seed = 7});
    const LevelResult first = simulation.Play(*level);
    // Played on the same simulation object, so random state carried over from the first call could
    // show up as a different result.
    const LevelResult again = simulation.Play(*level);

    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.games, 4);
    EXPECT_EQ(first.wins, again.wins);
    EXPECT_EQ(first.meanTalonLeft, again.meanTalonLeft);
    EXPECT_EQ(first.WinRate(), 1) << "the first lesson is an easy one";
}

TEST_F(SimulationTest, EachShippedLevelIsReadOnceAndOneThatIsNotShippedIsNull) {
    const auto level = _shipped.Level(2);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->LevelNumber(), 2);
    // This compares pointers, so an equal level read a second time into a new object would fail.
    EXPECT_EQ(_shipped.Level(2), level);
    EXPECT_FALSE(_shipped.Level(100000));
    EXPECT_FALSE(_shipped.Level(100000)) << "asked again";
}

}  // namespace
}  // namespace ottra::sim
