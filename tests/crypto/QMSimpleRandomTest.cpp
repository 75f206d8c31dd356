/*
 * Pins the generator's exact output for given seeds, so that a change to its arithmetic shows up
 * here.
 */
#include <gmock/gmock.h>

#include "crypto/QMSimpleRandom.h"

namespace ottra {
namespace {

TEST(QMSimpleRandom, KeepsTheSequenceThatDealsDependOn) {
    QMSimpleRandom random;
    random.SetSeed(0, 0);
    EXPECT_FLOAT_EQ(random.CloneMe().GetFloat_01(), 0.19112049f);
    EXPECT_FLOAT_EQ(random.CloneMe().GetFloatRange(10, 20), 11.911205f);
    // A maximum of 0 uses up no draw: the next line still gets the first one, about 0.1911 of
    // 2^32.
    EXPECT_EQ(random.GetUint_max(0), 0u);
    EXPECT_EQ(random.GetUint(), 820856226u);
    EXPECT_EQ(random.GetUint_max(1000), 998u);

    QMSimpleRandom restored;
    restored.SetSeed(random.GetU(), random.GetV());
    EXPECT_EQ(restored.GetUint(), 4033440000u);

    random.SetSeed(1, 1);
    EXPECT_EQ(random.GetUint(), 2422818384u);
}

// A float near 2^32 moves in steps of 256. The draw 0xFFFFFF7F rounds down to 0xFFFFFF00, but
// 0xFFFFFF80 lies halfway and rounds to 2^32, so GetFloat_01 can return exactly 1.
TEST(QMSimpleRandom, TheLargestDrawsRoundUpToOne) {
    // With these words the first draw is 0xFFFF0000 plus the upper half of u.
    const std::pair<std::uint32_t, float> cases[] = {{0xFF7F0000, 0.99999994f}, {0xFF800000, 1.0f}};
    for (const auto& [u, expected] : cases) {
        QMSimpleRandom random;
        random.SetSeed(u, 0xFFFF0000);
        EXPECT_EQ(random.CloneMe().GetUint(), 0xFFFF0000 + (u >> 16));
        EXPECT_EQ(random.GetFloat_01(), expected);
    }
}

}  // namespace
}  // namespace ottra
