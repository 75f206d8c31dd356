/*
 * Pins the random generator's output for fixed seeds and the bounds of its integer ranges.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "platform/Random.h"

namespace ottra::platform {
namespace {

TEST(RandomTest, FollowsThePublishedSequence) {
    // The upper halves of SplitMix64's first outputs for seed 0.
    Random random(0);
    EXPECT_EQ(random.NextUint(), 0xE220A839);
    EXPECT_EQ(random.NextUint(), 0x6E789E6A);
}

TEST(RandomTest, WholeRangesLeaveOutTheirUpperEnd) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-2, 2));
        // The width of this range does not fit in an int.
        EXPECT_LT(random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                  std::numeric_limits<int>::max());
    }
    // Two hundred draws leave each of the four values ample chance to appear.
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace ottra::platform
