/*
 * Checks the progress object that stands in for the player's while a level is tried out in the
 * editor. It is given a configuration with two chapters, and the tests call it through the game's
 * own interface: changes go through the object from GetWritable, and results are read back from
 * the progress itself. It should accept any level number, remember the state of the current try,
 * and report no chapter, building or history progress.
 */
#include <gmock/gmock.h>

#include <memory>

#include "base/Lifetime.h"
#include "core/DI.h"
#include "editor/level/GameProgressManagerEditor.h"
#include "support/TestConf.h"

namespace ottra::editor::level {
namespace {

using model::eBoost;
using profile::eState;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two chapters, the first with buildings that cost nothing. Level 4 ends the second chapter, so the game's own
/// progress would answer otherwise for it almost everywhere.
const test::Tables TABLES = {
    {"chapters", "id:int|end:int \n 1|2 \n 2|4"},
    {"chapter_1",
     "id:string|reward:string|count:int|pearls:int|needs:string \n Mill|Free_Undo|2|0| \n Inn|Coins|30|0|Mill"},
    {"chapter_2", "id:string|reward:string|count:int|pearls:int|needs:string \n Hut|Free_Rounds|1|0|"},
};

/// No profile is bound: whatever reached for one would throw.
class GameProgressManagerEditorTest : public testing::Test, public Lifetime {
protected:
    // Members are built before this body runs, so the editor object exists before the
    // configuration is bound and has to look it up later, when asked.
    GameProgressManagerEditorTest() {
        DI::Bind<conf::IConf>(_conf);
        // Both events feed one counter, which the play-test below expects to stay at 0.
        _progress.OnUpdateMaxOpenedLevelId().Subscribe(this, [this](int) { ++_raised; });
        _progress.OnBuild().Subscribe(this, [this](const std::string&) { ++_raised; });
    }
    ~GameProgressManagerEditorTest() override { DI::UnBindAll(); }

    std::shared_ptr<conf::Conf> _conf = test::MakeConf(TABLES);
    GameProgressManagerEditor _editor;
    // Declared after the object it refers to. Calls through the interface take the same path as
    // the game's.
    profile::IGameProgressManager& _progress = _editor;
    int _raised = 0;
};

TEST_F(GameProgressManagerEditorTest, AnyLevelIsOneOfTheFirstChapterWithNoBuildingsAndNoHistory) {
    // By the tables, levels 1 and 2 belong to the first chapter and level 4 ends the second. The
    // editor must still place level 4 in chapter 1, as neither its first nor its last level.
    _progress.GetWritable({}).ChangeCurrentLevel(4);
    const profile::ILevelsProgressLevel& level = _progress.CurrentLevel();

    struct Case {
        const char* query;
        int answer;
        int expected;
    };
    // Yes-or-no answers are stored as 1 or 0, so that one table holds both kinds. Inn needs Mill,
    // which is not built, yet its dependency counts as met; Mill is free, yet it cannot be built.
    for (const Case& c : {
             Case{"LevelId", level.LevelId(), 4},
             Case{"MaxOpenedLevelId", _progress.MaxOpenedLevelId(), 4},
             Case{"ChapterId", level.ChapterId(), 1},
             Case{"CurrentChapterId", _progress.CurrentChapterId(), 1},
             Case{"GetChapterId", _progress.GetChapterId(4), 1},
             Case{"IsFirstChapterLevel", level.IsFirstChapterLevel(), false},
             Case{"IsLastChapterLevel", level.IsLastChapterLevel(), false},
             Case{"IsAllChaptersLevelComplete", _progress.IsAllChaptersLevelComplete(), false},
             Case{"IsAllBuildingsBuilt", _progress.IsAllBuildingsBuilt(), false},
             Case{"IsBuildingBuilt", _progress.IsBuildingBuilt("Mill"), false},
             Case{"IsDependencyBuildingBuilt", _progress.IsDependencyBuildingBuilt("Inn"), true},
             Case{"IsCanBuild", _progress.IsCanBuild("Mill"), false},
             Case{"NeededPearlsToBuildAllBuildings", _progress.NeededPearlsToBuildAllBuildings(), 0},
             Case{"NeededGoldToBuildAllBuildings", _progress.NeededGoldToBuildAllBuildings(), 0},
         }) {
        EXPECT_EQ(c.answer, c.expected) << c.query;
    }

    // Pointers are compared, so the answer must be the bound configuration's own chapter and not a
    // copy.
    const conf::IConfChapter* first = _conf->Chapters().GetChapter(1);
    EXPECT_EQ(_progress.CurrentChapterConf(), first);
    EXPECT_EQ(level.CurrentChapterConf(), first);
    // The first chapter's table does list Mill, but the editor offers no building from it.
    EXPECT_EQ(_progress.GetCurrentChapterBuildingConf("Mill"), nullptr);
    EXPECT_EQ(_progress.TryGetCompletedLevel(1), nullptr);
    EXPECT_THAT(_progress.CompletedLevels(), IsEmpty());
    EXPECT_THAT(_progress.BuiltBuildingsInCurrentChapter(), IsEmpty());
    EXPECT_THAT(_progress.NotBuildBuildingsInCurrentChapter(), IsEmpty());
    EXPECT_THAT(_progress.GetAllBuiltBuildings(), IsEmpty());
}

TEST_F(GameProgressManagerEditorTest, AWonPlayTestKeepsItsStarsAndOpensAndBuildsNothing) {
    const auto progress = _progress.GetWritable({});
    // Far beyond the tables, whose last level is 4: the number is not checked against the
    // chapters.
    progress.ChangeCurrentLevel(275);
    progress.UseBoosts({eBoost::CUT, eBoost::WILD_CARDS});
    progress.IncLevelStartCounter();
    // One reference is read through all the changes below, so the current level must be updated in
    // place and not replaced by a new object.
    const profile::ILevelsProgressLevel& level = _progress.CurrentLevel();
    EXPECT_EQ(level.LevelId(), 275);
    // Counting a start does not change the state.
    EXPECT_EQ(level.State(), eState::NOT_STARTED);
    EXPECT_EQ(level.StarsCount(), 0);
    EXPECT_THAT(_progress.ActiveBoosts(), ElementsAre(eBoost::CUT, eBoost::WILD_CARDS));

    progress.CompleteCurrentLevel(3);
    // Completing the level uses the boosts up, before the level is moved to the completed ones.
    EXPECT_THAT(_progress.ActiveBoosts(), IsEmpty());
    progress.MoveCurrentLevelToCompleted();
    EXPECT_EQ(level.StarsCount(), 3);
    EXPECT_EQ(level.State(), eState::COMPLETED);
    // Winning does not open the next level: the highest one stays 275 and does not become 276.
    EXPECT_EQ(_progress.MaxOpenedLevelId(), 275);

    // Starts at -1, so a 0 afterwards proves that the call wrote the amount although it built
    // nothing.
    int coins = -1;
    EXPECT_FALSE(progress.TryToBuildBuilding("Mill"));
    EXPECT_FALSE(progress.TryToBuildAllBuildingsWithCoins(coins));
    EXPECT_EQ(coins, 0);
    progress.CompleteCurrentChapterAndOpenNew();
    EXPECT_EQ(_progress.CurrentChapterId(), 1);
    EXPECT_EQ(level.LevelId(), 275);
    // Neither the win nor the building attempts raised an event.
    EXPECT_EQ(_raised, 0);

    // The next play-test starts afresh, whatever the last one left.
    progress.ChangeCurrentLevel(12);
    EXPECT_EQ(level.LevelId(), 12);
    EXPECT_EQ(level.State(), eState::NOT_STARTED);
    EXPECT_EQ(level.StarsCount(), 0);
}

}  // namespace
}  // namespace ottra::editor::level
