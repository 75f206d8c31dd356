/*
 * Plays single moves and compares the events they raise, both forwards and through an undo. Each
 * test deals a small table, taps, draws or uses the reserve, and then asks TestTable for the
 * events of the latest turn, filtered by name and kept in order. Events therefore have to be read
 * before the next action replaces them. Some tests reload the model before an undo, to show that a
 * restored game can still take its moves back.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/TestTable.h"

namespace ottra::model {

namespace {

using test::TestTable;
using namespace testing;

// Names are separated by spaces. An expectation filtered by this list fails on an unexpected move
// event as well as on an absent one.
constexpr auto MOVES =
    "CardMove CardCantMove CardChanged CardTurnOver CardTakenMissed TakeLastCard CardRemovedFromField "
    "UndoCardRemovedFromField PreWildMoveToUsedTalon WildInUsedTalon";

TEST(Moves, ATakenCardUncoversTheNextAndAnUndoMirrorsBoth) {
    TestTable table;
    table.Add("?", 0);
    table.Add("8C", 50);
    table.Deal("7H");

    table.Tap("8C");
    // The face is dealt when the card is uncovered, so the test reads it here and builds the
    // expected events from it.
    const std::string dealt = table.Field().at(0);
    EXPECT_NE(dealt, "?");
    EXPECT_THAT(table.Events(MOVES), ElementsAre("CardRemovedFromField 8C", "CardMove 8C FIELD TALON_USED",
                                                 "CardChanged " + dealt, "CardTurnOver " + dealt + " false"));

    table.Undo();
    // The undo runs backwards: the lower card is turned down before the 8C returns on top of it.
    // No CardChanged follows, since the dealt face stays.
    EXPECT_THAT(table.Events(MOVES), ElementsAre("CardTurnOver " + dealt + " true",
                                                 "CardMove 8C TALON_USED FIELD (50,0)", "UndoCardRemovedFromField 8C"));
    EXPECT_THAT(table.Events("TurnStart CardUpdateState GameState"),
                ElementsAre("TurnStart true", "CardUpdateState " + dealt + " false false",
                            "CardUpdateState 8C true false", "GameState 0 2 false true"));
}

TEST(Moves, TheLastCardOfAStackIsAnnouncedBothWays) {
    TestTable table;
    table.Add("8C", 0);
    table.Deal("7H");
    table.Tap("8C");
    EXPECT_THAT(table.Events("TakeLastCard"), ElementsAre("TakeLastCard 8C true"));
    table.Reload();
    table.Undo();
    EXPECT_THAT(table.Events("TakeLastCard"), ElementsAre("TakeLastCard 8C false"));
}

TEST(Moves, TapsThatCannotTakeLeaveNothingToUndo) {
    test::LogCapture log;
    TestTable table;
    table.Add("8C", 0);
    table.Add("10C", 50);
    table.Deal("7H");

    table.Tap("10C");
    EXPECT_THAT(table.Events(MOVES), ElementsAre("CardCantMove 10C"));
    table.Tap("8C");
    // The 8 would fit on the 7H, but a covered card does not even raise CardCantMove, unlike the
    // open 10C that merely does not fit.
    EXPECT_THAT(table.Events(MOVES), IsEmpty()) << "Covered";
    // No card has this id; the tap has to pass without an event or a warning.
    table.Tap(999);
    EXPECT_THAT(table.Events(MOVES), IsEmpty());
    table.Run(table.Model().Turn_ClickOnGoldCard(999));
    EXPECT_THAT(table.Events(MOVES), IsEmpty());
    EXPECT_FALSE(table.Model().IsCanUndo());
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST(Moves, ADrawNamesTheMissedCardsAndKeepsItsFaceThroughAnUndo) {
    TestTable table;
    table.Add("8C", 0);
    table.Add("KC", 200);
    table.Add("6D", 400);
    table.Deal("7H ?");
    table.Run(table.Model().Turn_TutorialFindCardForNextUse());
    // Both the 8C and the 6D fit on the 7H; the first of them is named.
    EXPECT_THAT(table.Events("TutorialFindNextCard"), ElementsAre("TutorialFindNextCard 8C (0,0)"));

    table.Draw();
    const std::string drawn = table.Used().back();
    // The KC does not fit and is not reported as missed. The drawn card gets its face before it
    // moves.
    EXPECT_THAT(table.Events(MOVES), ElementsAre("CardTakenMissed 8C", "CardTakenMissed 6D", "CardChanged " + drawn,
                                                 "CardMove " + drawn + " TALON TALON_USED"));
    table.Undo();
    // The talon shows the drawn face and not "?", so drawing again cannot bring a different card.
    EXPECT_THAT(table.Talon(), ElementsAre(drawn));
}

TEST(Moves, ATappedWildCardGoesToTheUsedPileAndBlocksTheTalon) {
    TestTable table;
    table.Add(eCard::WILD, 0);
    table.Deal("7H 2D");

    table.Tap("WILD");
    EXPECT_THAT(table.Events(MOVES), ElementsAre("PreWildMoveToUsedTalon WILD", "CardRemovedFromField WILD",
                                                 "CardMove WILD FIELD TALON_USED"));
    EXPECT_EQ(table.Context().QueueOfChains().AdditionalCards(), 1);

    table.Draw();
    EXPECT_THAT(table.Events("WildInUsedTalon UserClickOnTalon CardMove TurnEnd"),
                ElementsAre("WildInUsedTalon", "TurnEnd"));

    // One undo brings the wild card back, so the refused draw above left no entry of its own.
    table.Undo();
    EXPECT_THAT(table.Field(), ElementsAre("WILD"));
    EXPECT_EQ(table.Context().QueueOfChains().AdditionalCards(), 0);
}

TEST(Moves, AGoldenCardWaitsInTheReserveUntilItIsPlayed) {
    TestTable table;
    table.Add(eCard::GOLDEN, 0).Golden().SetFace(eCardFace::_Q);
    table.Add("KC", 200);
    table.Deal("7H");

    // The queen does not fit on the 7H: a golden card goes to the reserve whatever lies on the
    // used pile.
    table.Tap("GQ");
    EXPECT_THAT(table.Reserve(), ElementsAre("GQ"));
    table.Run(table.Model().Turn_ClickOnGoldCard(table.Id("GQ")));
    EXPECT_THAT(table.Used(), ElementsAre("7H", "GQ"));
    EXPECT_THAT(table.Events("GameState"), ElementsAre("GameState 0 1 true true"));

    table.Reload();
    // The first undo returns the card from the used pile to the reserve, the second from there to
    // the field.
    table.Undo();
    table.Undo();
    EXPECT_THAT(table.Events(MOVES),
                ElementsAre("CardMove GQ GOLD_CARDS_CONTAINER FIELD (0,0)", "TakeLastCard GQ false"));
}

TEST(Moves, FourLayersLeaveByThemselvesInOneTurnAndNoneAtTheDeal) {
    TestTable table;
    for (int layer = 0; layer < 5; ++layer) {
        // All five lie on one spot, the later ones on top.
        table.Add(eCard::GOLDEN, 0).Golden().SetFace(static_cast<eCardFace>(layer));
    }
    table.Deal("7H ?");
    EXPECT_THAT(table.Reserve(), IsEmpty());
    table.Draw();
    // They leave from the top down, one uncovering the next, until four have gone; the lowest
    // stays on the field.
    EXPECT_THAT(table.Reserve(), ElementsAre("G5", "G4", "G3", "G2"));
}

TEST(Moves, AnUndoSkipsTheCardsThatACutHasTaken) {
    test::LogCapture log;
    TestTable table;
    table.Add("?", 0).AddBloodsucker(level::BloodsuckerBomb());
    table.Add("8C", 50);
    table.Deal("7H");
    table.Tap("8C");
    // The cut takes the card that the tap has just uncovered, and its bomb with it.
    table.Run(table.Model().Turn_UseBootCut());

    // This takes back the tap, not the cut. Its step of turning the lower card down again finds no
    // card and must be skipped silently.
    table.Undo();
    EXPECT_THAT(table.Field(), ElementsAre("8C"));
    EXPECT_THAT(table.Events("CardTurnOver UndoBombShow"), IsEmpty());
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

}  // namespace

}  // namespace ottra::model
