/*
 * Checks how a chain plan wraps its indexes, how a level picks a plan by karma and how chains are
 * read and written as JSON.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "model/special/LevelChains.h"
#include "model/special/QueueOfChains.h"

namespace ottra::model {
namespace {

TEST(ChainPlan, IsReadInACircle) {
    QueueOfChains plan{3, 0, 5, 2};
    EXPECT_EQ(plan.Get(6), 5);
    EXPECT_EQ(plan.Clone(3, 6).ToString(), "(2, 3, 0, 5, 2, 3)");
    EXPECT_EQ(plan.Clone(1, -1).ToString(), "(0, 5, 2, 3)");
    plan.Insert(4, 7);
    // Both indexes wrap: 4 in a plan of four inserts at the front, and 8 in the resulting five
    // hits index 3, turning 5 into 4.
    plan.Dec(8, 1);
    EXPECT_EQ(QueueOfChains(plan.Serialize()).ToString(), "(7, 3, 0, 4, 2)");
}

TEST(ChainPlan, TheNearestKarmaOfTheSameSignIsChosen) {
    struct Case {
        std::vector<int> keys;
        int karma;
        int chosen;
    };
    // Zero counts as positive, yet takes a negative key when there is no other. For -1, the key -5
    // wins although 1 is nearer.
    for (const auto& [keys, karma, chosen] :
         {Case{{-5, 1}, -1, -5}, {{-1}, 0, -1}, {{6, 2}, 4, 6}, {{-1, 9, 3}, 0, 3}}) {
        LevelChains chains;
        for (const int key : keys) {
            chains.PushChain(key, {key});
        }
        QMSimpleRandom random;
        EXPECT_EQ(chains.GetQueueOfChains(karma, random)->Get(0), chosen);
    }
}

TEST(ChainPlan, ARepeatedKarmaReplacesItsPlansInPlace) {
    const LevelChains chains(
        Json::parse(R"({"chains": [{"k": 3, "c": []}, {"k": -1, "c": []}, {"k": 3.9, "c": [{"chains": [1.7]}]}]})"));
    // The key 3.9 is cut to 3 and replaces the first entry where it stood.
    EXPECT_EQ(chains.Serialize().dump(), R"({"chains":[{"k":3,"c":[{"chains":[1]}]},{"k":-1,"c":[]}]})");
    EXPECT_THAT(chains.Info(), testing::ElementsAre(std::pair(-1, 0), std::pair(3, 1)));
}

}  // namespace
}  // namespace ottra::model
