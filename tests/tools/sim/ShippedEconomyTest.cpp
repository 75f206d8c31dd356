#include <gmock/gmock.h>

#include "conf/areas/Chapters.h"
#include "model/special/Vocabulary.h"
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

// The first lessons end only through the help they teach, so it must cost nothing there; the first boost window
// names all three boosts; the building lesson spends the starting pearls in the first chapter.
TEST_F(ShippedEconomyTest, TheLessonsFindTheirHelpFreeAndTheMapAndMuseumAreFull) {
    EXPECT_EQ(_conf.Levels().GetLevel(2).UndoBaseCost(), 0);
    EXPECT_EQ(_conf.Levels().GetLevel(5).UndoBaseCost(), 0);
    EXPECT_TRUE(_conf.Levels().GetLevel(6).WildBaseCost() == 0 || _conf.DefaultVirtualGoods().FreeWilds() > 0);
    for (const model::eBoost boost : {model::eBoost::CUT, model::eBoost::WIND_MILL, model::eBoost::WILD_CARDS}) {
        EXPECT_TRUE(_conf.Boosts().GetBoostCost(21, boost).has_value()) << static_cast<int>(boost);
    }
    EXPECT_LE(_conf.LevelGlobal().PearlsStartWith(), 5);
    EXPECT_GE(_conf.GoldenCards().AvailabbleFromLevel(), 3);

    const conf::ConfChapter* first = _conf.Chapters().FindChapterOfLevel(1);
    ASSERT_TRUE(first);
    for (const int lesson : {2, 6}) {
        EXPECT_EQ(_conf.Chapters().FindChapterOfLevel(lesson), first) << "level " << lesson;
    }
    for (int id = 1; id <= _conf.Chapters().ChaptersCount(); ++id) {
        const conf::ConfChapter* chapter = _conf.Chapters().GetChapter(id);
        ASSERT_TRUE(chapter) << "chapter " << id;
        EXPECT_GE(chapter->Buildings().size(), 4U) << "chapter " << id;
        EXPECT_LE(chapter->Buildings().size(), 6U) << "chapter " << id;
    }
    EXPECT_EQ(_conf.Museum().Items().size(), 30U);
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
