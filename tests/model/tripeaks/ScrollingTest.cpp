/*
 * Plays whole turns on a test table and checks where the visible window goes. One level type
 * scrolls right after the leftmost card, the other climbs as ladders are cleared. Cards are added
 * before the deal, then taps, undos and reloads are judged by the logged events.
 */
#include <gmock/gmock.h>

#include "support/TestTable.h"

namespace ottra::model {

namespace {

using test::TestTable;
using namespace testing;

TEST(Scrolling, TheWindowFollowsTheLeftmostCardAndStopsAtTheRightEnd) {
    TestTable table;
    table.Level().SetLevelMode(level::eLevelMode::SCROLLING_TO_RIGHT);
    table.Add("-8C", 100);
    table.Add("-9C", 1500);
    table.Add("-10C", 2000);
    table.Add("-JC", 3000);
    table.Deal("7H");
    // The window's centre stands 625.8 right of the leftmost card: 100 + 625.8 = 725.8, and later
    // 1500 + 625.8 = 2125.8.
    EXPECT_THAT(table.Events("MoveVisibleArea"), ElementsAre("MoveVisibleArea true false 725.8 0"));
    EXPECT_THAT(table.Events("CardTurnOver"), ElementsAre("CardTurnOver 8C false", "CardTurnOver 9C false"));
    EXPECT_THAT(TestTable::NamesOf(table.Context().VisibleArea().VisibleCards()), ElementsAre("8C"));

    table.Tap("8C");
    EXPECT_THAT(table.Events("MoveVisibleArea"), ElementsAre("MoveVisibleArea false false 2125.8 0"));
    // Following 10C would need 2625.8, so the window stops at 3000 - 625.8 = 2374.2, and the
    // second flag turns true.
    table.Tap("9C");
    EXPECT_THAT(table.Events("MoveVisibleArea"), ElementsAre("MoveVisibleArea false true 2374.2 0"));

    table.Reload();
    table.Tap("10C");
    table.Tap("JC");
    EXPECT_THAT(table.Events("MoveVisibleArea"), IsEmpty()) << "The right end is remembered";
    table.Undo();
    table.Undo();
    table.Undo();
    // The third undo brings back 9C, the leftmost card again, so the window leaves the right end.
    EXPECT_THAT(table.Events("MoveVisibleArea"), ElementsAre("MoveVisibleArea false false 2125.8 0"));
}

TEST(Scrolling, TheWindowClimbsWhenItsLaddersAreGoneEvenWithCardsLeft) {
    TestTable table;
    table.Level().SetLevelMode(level::eLevelMode::VIRTUAL_TABLE);
    // Height alone decides here: KC at 299 is visible despite its x of 5000, while KD at 300 is
    // not.
    table.Add("KC", 5000, 299);
    table.Add("KD", 400, 300);
    table.Add(eCard::LADDER, 0, 0);
    table.Add("8C", 0, 0);
    table.Add(eCard::LADDER, 0, 1536);
    table.Add("-9C", 0, 1536);
    table.Add("-10C", 0, 3072);
    table.Deal("7H ?");
    EXPECT_THAT(TestTable::NamesOf(table.Context().VisibleArea().VisibleCards()), ElementsAre("KC", "LADDER", "8C"));
    EXPECT_THAT(table.Events("MoveVisibleArea UpdateLaddersCountInVisibleArea"),
                ElementsAre("UpdateLaddersCountInVisibleArea 1"));

    // 8C was added over the first ladder. Taking it clears that ladder, and the window climbs one
    // step of 1536 although KC and KD are still there.
    table.Tap("8C");
    EXPECT_THAT(table.Events("MoveVisibleArea CardTurnOver"),
                ElementsAre("MoveVisibleArea false false 0 1536", "CardTurnOver 9C false"));
    table.Reload();
    table.Tap("9C");
    EXPECT_THAT(table.Events("MoveVisibleArea"), ElementsAre("MoveVisibleArea false true 0 3072"));
    table.Draw();
    EXPECT_THAT(table.Events("MoveVisibleArea"), IsEmpty());
}

}  // namespace

}  // namespace ottra::model
