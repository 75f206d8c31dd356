/*
 * Checks three plain rule classes with no table or scene around them: coins paid for taken cards,
 * points turned into stars, and the length of a run of plays. Each test builds its own object and
 * drives it by hand, in the order a game would. The expected figures are written out as sums so
 * that each part can be traced.
 */
#include <gmock/gmock.h>

#include "model/tripeaks/score/ComboCount.h"
#include "model/tripeaks/score/LevelCoins.h"
#include "model/tripeaks/score/StarScore.h"

// The level's score, coins and combos as plain rules: the figures are the worked examples of the game's design.
namespace ottra::model {
namespace {

TEST(LevelCoinsTest, RunsRiseByOneAndTheTalonPaysTopFirstAWildTwice) {
    LevelCoins coins({.tableStart = 5, .talonStart = 10, .talonStep = 5});
    EXPECT_EQ(coins.Take() + coins.Take() + coins.Take(), 5 + 6 + 7);
    EXPECT_EQ(coins.Take(), 8);
    EXPECT_EQ(coins.UndoTake(), 8);
    EXPECT_EQ(coins.Take(), 8) << "the run goes on where the undone card left it";
    // A draw puts the price back to 5. Undoing it restores 9, the price after four cards at 5, 6,
    // 7 and 8, while the collected 26 is untouched by either.
    coins.OnDraw();
    EXPECT_EQ(coins.NextTake(), 5);
    coins.OnUndoDraw();
    EXPECT_EQ(coins.NextTake(), 9) << "undoing the draw gives back the run's price, not coins";
    EXPECT_EQ(coins.Collected(), 26);

    // Three talon cards are priced 10, 15 and 20. The wild has the 10 and pays it twice, which
    // gives 20, 15, 20. A fourth take finds no card and pays 0.
    coins.StartTalon({eCard::NORMAL, eCard::NORMAL, eCard::WILD});
    EXPECT_EQ(coins.TakeTalonCard(), 20);
    EXPECT_EQ(coins.TakeTalonCard(), 15);
    EXPECT_EQ(coins.TakeTalonCard(), 20);
    EXPECT_EQ(coins.TakeTalonCard(), 0);
    EXPECT_FALSE(LevelCoins::IsPaying(eCard::WILD));
}

TEST(LevelCoinsTest, AWinThatCollectedMuchPaysTheDecreasedBonus) {
    const LevelCoins::FactorRange standard{1.5f, 1.5f};
    const LevelCoins::FactorRange decreased{0.5f, 0.5f};
    // Taking the range's minimum in place of a random draw makes the bonus exact: 200 x 1.5 = 300,
    // less the 10 already collected.
    const auto draw = [](LevelCoins::FactorRange range) { return range.min; };
    LevelCoins little({.tableStart = 10});
    little.Take();
    EXPECT_EQ(little.ClearedBonus(200, standard, decreased, draw), 300 - 10);
    LevelCoins much({.tableStart = 250});
    much.Take();
    EXPECT_EQ(much.ClearedBonus(200, standard, decreased, draw), 100) << "300 - 250 is too little: 0.5 x 200";
}

TEST(StarScoreTest, PointsReachEachCapAsAWholeStar) {
    StarScore score;
    score.Deal(20, {1.0f, 1.5f, 2.0f});  // Caps 20, 30, 40.
    // Eight of 20 cards are gone, so 8 points. The first argument, 5, adds nothing while 12 cards
    // are still on the table.
    score.Update(5, 12);
    EXPECT_EQ(score.Points(true), 8);
    EXPECT_EQ(score.Stars(true), 0);

    score.PushCombo(2);
    score.PushCombo(12);
    // With the table empty, 8 is added for clearing it and 3 for the first argument of 2; the
    // pushed combos give 10 and 20. Without combos that is 31, one tenth of the way from cap 30 to
    // cap 40, hence 2.1.
    score.Update(2, 0);
    EXPECT_EQ(score.Points(true), 20 + 10 + 20 + 8 + 3);
    EXPECT_EQ(score.Stars(true), 3);
    EXPECT_EQ(score.Points(false), 20 + 8 + 3) << "switched-off combos score nothing";
    EXPECT_FLOAT_EQ(score.Progress(false), 2.1f);
    score.PopCombo();
    score.Update(0, 0);
    EXPECT_EQ(score.Points(true), 20 + 10 + 8);
    EXPECT_EQ(score.Stars(true), 2);

    StarScore exact;
    exact.Deal(10, {1.0f, 1.8f, 3.0f});
    exact.Update(0, 0);
    EXPECT_EQ(exact.Progress(true), 2) << "10 cleared and 8 for the table make exactly the second cap";
}

TEST(ComboCountTest, ADrawClosesTheRunAndUndoingItReopensThatRun) {
    ComboCount combo(3);
    const auto play = [&] { return combo.OnMove(eCardPlace::FIELD, eCardPlace::TALON_USED, false); };
    const auto draw = [&] { return combo.OnMove(eCardPlace::TALON, eCardPlace::TALON_USED, false); };
    play();
    play();
    EXPECT_FALSE(draw().completed) << "two cards are no combo";
    // The value counts the cards beyond the required three: four plays give 1, three give 0.
    for (int i = 0; i < 4; ++i) {
        play();
    }
    EXPECT_TRUE(combo.IsActive());
    EXPECT_EQ(combo.Value(), 1);
    EXPECT_EQ(draw().completed, 1);
    // An undo is passed as the reverse move with the last argument true.
    const ComboCount::Change reopened = combo.OnMove(eCardPlace::TALON_USED, eCardPlace::TALON, true);
    EXPECT_EQ(reopened.reopened, 1);
    EXPECT_EQ(combo.Value(), 1);

    EXPECT_EQ(combo.OnGameState(0).completed, 1) << "a cleared table closes the combo at once";
    EXPECT_FALSE(draw().isChanged) << "and the draw after it closes nothing more";
    play();
    play();
    play();
    EXPECT_EQ(combo.CloseEarly().completed, 0) << "a run of exactly three closes at 0";
}

}  // namespace
}  // namespace ottra::model
