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
    const LevelResult again = simulation.Play(*level);

    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.games, 4);
    EXPECT_EQ(first.wins, again.wins);
    EXPECT_EQ(first.meanTalonLeft, again.meanTalonLeft);
    EXPECT_EQ(first.WinRate(), 1) << "the first lesson is an easy one";
}

TEST_F(SimulationTest, ALevelThatIsNotShippedIsNull) {
    EXPECT_FALSE(_shipped.Level(100000));
}

}  // namespace
}  // namespace ottra::sim
