#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "sim/Campaign.h"
#include "sim/LevelSource.h"

// What the shipped configuration promises a player who never pays: a free start, a harvest that always comes, and
// levels that seldom plan a loss.
namespace ottra::sim {
namespace {

class ShippedEconomyTest : public testing::Test {
protected:
    platform::Platform _platform;
    ShippedData _shipped{_platform.builtData};
    const conf::Conf& _conf = *_shipped.Conf();

    int LevelCount() const {
        int count = 0;
        while (_shipped.Level(count + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(ShippedEconomyTest, TheFirstLevelAndTheExhibitThatStartsTheHarvestAreFree) {
    EXPECT_EQ(_conf.Levels().GetLevel(1).GoldCost(), 0);
    const conf::ConfMuseumItem* harvest = _conf.Museum().ItemById("Museum_01");
    ASSERT_TRUE(harvest);
    EXPECT_EQ(harvest->Cost(), 0);
    EXPECT_EQ(harvest->DependencyId(), "");
    EXPECT_LE(harvest->Level(), 1) << "on show from the start";
    EXPECT_GT(_conf.Harvesting().BaseCoins(), 0);
}

TEST_F(ShippedEconomyTest, AtMostOneLevelInFivePlansALostFirstTryAndNoneASecond) {
    const int levels = LevelCount();
    int planned = 0;
    for (int number = 1; number <= levels; ++number) {
        const conf::ConfDifficultyLevel difficulty = _conf.Difficulty().GetDifficultyLevel(number);
        EXPECT_LE(difficulty.LoseBeforeWin, number <= 2 ? 0 : 1) << "level " << number;
        planned += difficulty.LoseBeforeWin > 0 ? 1 : 0;
    }
    EXPECT_LE(planned * 5, levels);
}

// The deal plans a win with karma talon cards to spare, which only a talon with more cards than that can give.
TEST_F(ShippedEconomyTest, EveryLevelsWinningKarmaIsBelowItsTalon) {
    const int levels = LevelCount();
    for (int number = 1; number <= levels; ++number) {
        EXPECT_LT(_conf.Difficulty().GetDifficultyLevel(number).WinKarmaMax, _shipped.Level(number)->TalonCardsCount())
            << "level " << number;
    }
}

TEST_F(ShippedEconomyTest, APlayerWhoNeverBuysFinishesEveryChapterAndAlwaysHasAWayToTheNextEntry) {
    const std::vector<ChapterTally> chapters = Campaign(_shipped, {}).Run();
    ASSERT_EQ(static_cast<int>(chapters.size()), _conf.Chapters().ChaptersCount());
    int levels = 0;
    for (const ChapterTally& chapter : chapters) {
        EXPECT_FALSE(chapter.isStuck) << "chapter " << chapter.chapter;
        EXPECT_GT(chapter.CoinsIn(), 0) << "chapter " << chapter.chapter;
        levels += chapter.levels;
    }
    EXPECT_EQ(levels, LevelCount());
}

}  // namespace
}  // namespace ottra::sim
