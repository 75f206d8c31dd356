#include <gmock/gmock.h>

#include "crypto/QMSimpleRandom.h"

namespace ottra {
namespace {

TEST(QMSimpleRandom, KeepsTheSequenceThatDealsDependOn) {
    QMSimpleRandom random;
    random.SetSeed(0, 0);
    EXPECT_FLOAT_EQ(random.CloneMe().GetFloat_01(), 0.19112049f);
    EXPECT_FLOAT_EQ(random.CloneMe().GetFloatRange(10, 20), 11.911205f);
    EXPECT_EQ(random.GetUint_max(0), 0u);
    EXPECT_EQ(random.GetUint(), 820856226u);
    EXPECT_EQ(random.GetUint_max(1000), 998u);

    QMSimpleRandom restored;
    restored.SetSeed(random.GetU(), random.GetV());
    EXPECT_EQ(restored.GetUint(), 4033440000u);

    random.SetSeed(1, 1);
    EXPECT_EQ(random.GetUint(), 2422818384u);
}

}  // namespace
}  // namespace ottra
