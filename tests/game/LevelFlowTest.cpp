/*
 * Plays whole levels from the start sequence to the result popup and checks what they leave
 * behind: the order of the mediator's events in `_heard`, the coins, pearls and stars, and who
 * holds the input lock. A fixture's constructor lays out `_table`; a test may still add to it
 * until StartLevel, and then waits in RunUntilPlayable before its first tap. Fixtures that pass
 * eScene::REAL get the game's own views, so there a turn lasts as long as its card flies and a
 * test has to wait for the wrapper to be free.
 */
#include <gmock/gmock.h>

#include "FlowTest.h"
#include "core/DI.h"
#include "core/Error.h"
#include "game/IModelLocker.h"
#include "game/managers/IGameCoinManager.h"
#include "game/managers/IGameStarManager.h"
#include "game/managers/IGameStateManager.h"
#include "game/view/controller/ICardController.h"
#include "game/view/hud/IGameUI.h"
#include "game/view/hud/TalonCounter.h"
#include "ui/InputLock.h"
#include "windows/level/LevelMenuWindow.h"

namespace ottra::game::test {
namespace {

using testing::ElementsAre;

class LevelFlowTest : public FlowTest {
protected:
    LevelFlowTest() {
        // Three cards side by side over a talon that lets all of them go in one run.
        _table.Add("8C", -300);
        _table.Add("9D", 0);
        _table.Add("10H", 300);
        // The 7H lies open, so 8C, 9D and 10H each go one rank above the card before. KC and 2D
        // stay in the talon, and a win pays for them.
        _table.Deal("7H KC 2D");
    }
};

// The start itself counts the attempt, so it is already 1 before a card is touched.
TEST_F(LevelFlowTest, TheStartDealsTheLevelCountsTheAttemptAndFreesTheInput) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_THAT(_heard, ElementsAre("LevelStart", "UIAppear", "LevelStartComplete"));
    EXPECT_THAT(Field(), ElementsAre("8C", "9D", "10H"));
    EXPECT_EQ(_profiles.Profile().Difficulty().GetLevelAttempt(1), 1);
    EXPECT_FALSE(InputLock::IsGuiLockWith(GameMediator::LOCKER));
}

TEST_F(LevelFlowTest, ChosenBoostsPlayOneAfterTheOtherBeforeThePlayerMay) {
    for (int column = 0; column < 6; ++column) {  // Enough for the cut to leave some.
        // The x runs from -750 to 750 in steps of 300: a second row that brings the field to nine
        // cards.
        _table.Add("?", -750 + 300 * column, -300);
    }
    {
        // The block ends the transaction, so the boosts are set before the level starts.
        const auto transaction = Edit();
        _progress.GetWritable(transaction).UseBoosts({model::eBoost::WILD_CARDS, model::eBoost::CUT});
    }
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_THAT(_heard, ElementsAre("LevelStart", "UIAppear", "BoostAppear WILD_CARDS", "BoostAppear CUT",
                                    "LevelStartComplete"));
}

TEST_F(LevelFlowTest, AMissingLevelEndsTheStartWithTheDataError) {
    // The error scene has to exist before the load fails, since the test waits for it to become
    // active.
    ProvideScene("Error", "<scene/>");
    // An archive that was never opened has no level in it.
    DI::Bind<datacache::IDataCacheManager>(std::make_shared<datacache::DataCacheManager>());
    // With no forced level the start has to ask the data cache bound above. That fails with code
    // 102 before even LevelStart is raised.
    _levels.SetForcedToLoad(nullptr);
    StartLevel();
    ASSERT_TRUE(RunUntil([this] { return _engine.Scenes().Active().Name() == "Error"; }));
    EXPECT_EQ(ErrorContext::Inst().LastError()->Code(), 102);
    EXPECT_THAT(_heard, testing::IsEmpty());
}

TEST_F(LevelFlowTest, AWinIsWrittenOnceWithItsStarsCoinsAndPearls) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    // Read after the start, so whatever that does to the balance stays out of the sums below.
    const int coinsBefore = _coins.Coins().Value();
    const int pearlsBefore = _goods.Pearls().Value();
    std::vector<int> talonPaid;
    // Without views no talon cards fly off, so this subscriber asks for their pay instead. It asks
    // three times with two cards left, to see the extra call return 0.
    DI::Get<IGameCoinManager>()->OnTalonReward().Subscribe(this, [&](const IGameCoinManager::TalonReward& reward) {
        for (int card = 0; card < 3; ++card) {
            talonPaid.push_back(reward());
        }
    });
    for (const char* card : {"8C", "9D", "10H"}) {
        Tap(card);
    }
    // The end button pressed in the same moment must not write the result a second time.
    DI::Get<IGameStateManager>()->ForcedCompleteLevel();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    // Gives a second result, if there were one, the frames to show up in `_heard` and in the
    // balance.
    RunFrames(5);

    // Three cards, a closed run of three, the cleared table and two talon cards: 3 + 10 + 8 + 3 points.
    EXPECT_EQ(DI::Get<IGameStarManager>()->StarPoints(), 24);
    // The talon's two cards, top first, then nothing; the bonus is the entry price times 1.5 to 1.9, less all that.
    EXPECT_THAT(talonPaid, ElementsAre(10, 15, 0));
    // The run pays 5 + 6 + 7 = 18 and the talon 10 + 15 = 25, together 43. The entry price of 100
    // makes 150 to 190 in all, which leaves 107 to 147 for the bonus.
    const int collected = 18 + 25;
    const int cleared = DI::Get<IGameCoinManager>()->LevelClearedCoins();
    EXPECT_GE(cleared, 150 - collected);
    EXPECT_LE(cleared, 190 - collected);
    EXPECT_EQ(_coins.Coins().Value(), coinsBefore + collected + cleared);
    EXPECT_EQ(_goods.Pearls().Value(), pearlsBefore + 1);
    EXPECT_EQ(_progress.CurrentLevel().StarsCount(), 3);
    // LevelFinished carries the level's coins, its stars and whether it was won. Its single entry
    // shows that the forced end added nothing.
    EXPECT_THAT(_heard, ElementsAre("LevelStart", "UIAppear", "LevelStartComplete", "UIDisappear", "LevelComplete",
                                    fmt::format("LevelFinished {} 3 true", collected + cleared)));
    // The mediator may still hold its lock here only if the window manager holds one too.
    EXPECT_TRUE(InputLock::IsGuiLockWith("WindowManager") || !InputLock::IsGuiLockWith(GameMediator::LOCKER));
}

TEST_F(LevelFlowTest, TwoBombsThatBlowInOneTurnEndTheLevelOnceAfterTheirHint) {
    ottra::test::TestTable bombs;
    // Neither king fits on 7H or 8C, so both bombs stay on the field. Each has one step left, and
    // the turn of the 8C takes both to 0 at once.
    for (float x : {-300.0f, 300.0f}) {
        bombs.Add("KH", x).AddBloodsucker(level::BloodsuckerBomb{1});
    }
    bombs.Add("8C", 0, -300);
    bombs.Deal("7H KC 2D");
    // Takes the place of the level the fixture built from `_table`.
    _levels.SetForcedToLoad(bombs.start.level);
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());

    Tap("8C");
    RunFrames(2);
    // The input is locked from the blow until the hint is there, and must be free again by then so
    // that the player can close the hint.
    EXPECT_TRUE(InputLock::IsGuiLockWith(GameMediator::BLOW_LOCKER));
    const auto hint = [] { return SceneObject::Find("BombBlowHintWindow"); };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(hint()); }, 3));
    EXPECT_FALSE(InputLock::IsGuiLockWith(GameMediator::BLOW_LOCKER));
    RunSeconds(1);
    hint()->GetComponent<windows::BombBlowHintWindow>()->OnExitClick();
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    // Time for the second bomb to raise another LevelLose, if it ended the level on its own. The 5
    // in LevelFinished is the pay for the 8C.
    RunSeconds(2);
    EXPECT_THAT(_heard, ElementsAre("LevelStart", "UIAppear", "LevelStartComplete", "UIDisappear", "LevelLose",
                                    "LevelFinished 5 0 false"));
}

/// The level in the game's own scene, with its cards on the table.
class GameSceneTest : public FlowTest {
protected:
    GameSceneTest() : FlowTest({}, eScene::REAL) {
        _table.Add("8C", -300);
        _table.Add("9D", 0);
        // The 5H is no neighbour of 7, 8, 9, K or 2, so this table can't be cleared.
        _table.Add("5H", 300);
        _table.Deal("7H KC 2D");
    }
};

TEST_F(GameSceneTest, CardsPaceTheTurnsAndALostLevelKeepsTheInputLockedWhileItsCardsFlyOff) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    EXPECT_TRUE(DI::Get<ICardController>());
    EXPECT_TRUE(DI::Get<IGameUI>());

    Tap("8C");
    EXPECT_TRUE(_wrapper->IsBusy()) << "The card's flight holds the model";
    ASSERT_TRUE(RunUntil([this] { return !_wrapper->IsBusy(); }, 3));
    EXPECT_THAT(Field(), ElementsAre("9D", "5H"));

    // With 9D and 5H still on the field, a forced end is a loss.
    DI::Get<IGameStateManager>()->ForcedCompleteLevel();
    RunFrames(2);
    EXPECT_TRUE(InputLock::IsGuiLockWith(GameMediator::LOCKER)) << "Nothing may be played or bought any more";
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    EXPECT_FALSE(InputLock::IsGuiLockWith(GameMediator::LOCKER));
    EXPECT_EQ(_heard.back(), "LevelFinished 5 0 false");
}

TEST_F(GameSceneTest, TheTalonsCountKeepsClearOfTheScreensEdgeOnEveryScreen) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    const Ref<SceneObject> hud = SceneObject::Find("Hud");
    ASSERT_TRUE(hud);
    // The count hangs below the talon's lower right corner: on a wide screen, where the table's height decides its
    // size, it once ended on the screen's bottom edge.
    constexpr float ROOM = 16;  // interface units
    // Width over height is about 1.78, 2.17, 1.33 and 0.56, so the sizes go from very wide to
    // upright.
    for (const auto& [width, height] : {std::pair{1280, 720}, {2436, 1125}, {2048, 1536}, {810, 1440}}) {
        Resize(width, height);
        RunSeconds(0.5f);
        const Rect screen = hud->FindChild("Canvas")->GetTransform().WorldBounds();
        const Rect tab = hud->FindChild("Canvas/TalonCount/Tab")->GetTransform().WorldBounds();
        // The smaller y is the lower edge, so this is the gap at the bottom and the next check the
        // one at the left. EXPECT lets the loop go on, so one run names each size that fails.
        EXPECT_GE(tab.min.y - screen.min.y, ROOM) << width << "x" << height;
        EXPECT_GE(tab.min.x - screen.min.x, ROOM) << width << "x" << height;
    }
}

/// The same three cards, this time all of them fitting, so that the last one wins with two cards left to draw.
class WonSceneTest : public FlowTest {
protected:
    WonSceneTest() : FlowTest({}, eScene::REAL) {
        _table.Add("8C", -300);
        _table.Add("9D", 0);
        _table.Add("10H", 300);
        _table.Deal("7H KC 2D");
    }
};

TEST_F(WonSceneTest, TheTalonCountIsGoneOnceTheLeftoverCardsHaveFlownOffToPay) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    const Ref<SceneObject> hud = SceneObject::Find("Hud");
    ASSERT_TRUE(hud);
    // Found before the win, because the count is hidden by moving it and not by removing it; the
    // last check reads where it ended up.
    const Ref<SceneObject> tab = hud->FindChild("Canvas/TalonCount/Tab");
    ASSERT_TRUE(tab);
    for (const char* card : {"8C", "9D", "10H"}) {
        Tap(card);
        // A tap is refused while a turn runs, so each card has to land before the next is tapped.
        ASSERT_TRUE(RunUntil([this] { return !_wrapper->IsBusy(); }, 3));
    }
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    RunSeconds(0.5f);

    EXPECT_FLOAT_EQ(tab->GetTransform().LocalPosition().y, TalonCounter::HIDE_OFFSET.y);
}

/// A star takes far more than the three cards can give.
class StarlessWinTest : public FlowTest {
protected:
    // The prices and the pay are those of the usual level 1; the star coefficients of 50, 60 and
    // 70 put the stars out of reach.
    StarlessWinTest()
        : FlowTest({{"levels",
                     "Level:int:unique|Enter:int|Wild:int|Undo:int|Add_5_Cards:int|Star1_coef:float|"
                     "Star2_coef:float|Star3_coef:float|Table_gold_start:int|Talon_gold_start:int|"
                     "Talon_gold_step:int \n 1|100|30|20|25|50|60|70|5|10|5"}}) {
        _table.Add("8C", -300);
        _table.Add("9D", 0);
        _table.Add("10H", 300);
        _table.Deal("7H KC 2D");
    }
};

TEST_F(StarlessWinTest, AWinWithoutAStarGoesOnToItsPopupAndKeepsNoStars) {
    StartLevel();
    ASSERT_TRUE(RunUntilPlayable());
    for (const char* card : {"8C", "9D", "10H"}) {
        Tap(card);
    }
    ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(ResultWindow()); }));
    // With no stars to show, the end must still reach LevelFinished and free the lock. The coins
    // are read from the manager because the bonus is not a fixed sum.
    EXPECT_EQ(DI::Get<IGameStarManager>()->Stars(), 0);
    EXPECT_EQ(_heard.back(),
              fmt::format("LevelFinished {} 0 true", DI::Get<IGameCoinManager>()->CollectedCoins() +
                                                         DI::Get<IGameCoinManager>()->LevelClearedCoins()));
    EXPECT_FALSE(InputLock::IsGuiLockWith(GameMediator::LOCKER));
}

}  // namespace
}  // namespace ottra::game::test
