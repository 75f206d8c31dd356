/*
 * Checks what a level looks like right after it is dealt and how it answers its first actions.
 * Each test fills a TestTable with cards and start settings, and Deal then builds the model from
 * them, so settings have to be in place before that call. The results are read from the events of
 * the latest turn, the field's order, card ids and the log.
 */
#include <gmock/gmock.h>

#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/cards/ObstacleCards.h"
#include "support/LogCapture.h"
#include "support/TestTable.h"

namespace ottra::model {

namespace {

using test::TestTable;
using namespace testing;

TEST(Deal, LaysOutFieldTalonAndReserveThenOpensTheFirstCards) {
    TestTable table;
    table.Add("-2H", 0);
    table.Add("-8C", 50);
    table.start.goldenCards = {eCardFace::_Q};
    // The first name becomes the top of the talon. Creation runs from the bottom, 3D first, so
    // that 7H comes last and is the one moved to the used pile.
    table.Deal("7H ? 3D");

    // The 8C lies 50 to the right of the 2H and covers it, so the 8C alone is turned over.
    // GameState counts two cards in the talon and two on the field.
    EXPECT_THAT(
        table.Events(),
        ElementsAreArray({"TurnStart false", "VisibleAreaInit NORMAL", "CardCreate FIELD 2H (0,0) true",
                          "CardCreate FIELD 8C (50,0) true", "AfterFieldInit", "CardCreate TALON 3D false",
                          "CardCreate TALON ? false", "CardCreate TALON 7H false",
                          "CardCreate GOLD_CARDS_CONTAINER GQ false", "CardMove 7H TALON TALON_USED",
                          "BeforeCardsTurnOut", "CardTurnOver 8C false", "CardUpdateState 2H false false",
                          "CardUpdateState 8C true false", "DoveChangeState false", "UpdateLaddersCountInVisibleArea 0",
                          "GameState 2 2 false true", "TurnEnd", "UpdateTalonState 3D ?"}));
}

TEST(Deal, ALockLiesOnItsAreaWhichCoversTheCardsBefore) {
    TestTable table;
    table.Add("2H", -300).AddBloodsucker(level::BloodsuckerLeaves());
    table.Add(eCard::LOCK, 100, 20).SetRot(30);
    table.Add("3H", -500);
    table.Deal("7H");

    EXPECT_THAT(table.Field(), ElementsAre("2H", "LOCKED_AREA", "LOCK", "3H"));
    // The 2H has id 1 and its leaves 2, which leaves 3 for the area, created ahead of its lock.
    EXPECT_EQ(table.Id("LOCKED_AREA"), 3) << "The leaves take an id too";
    const auto& hierarchy = table.Context().Field().Hierarchy();
    const auto area = hierarchy.GetCard(table.Id("LOCKED_AREA")).value();
    // The area takes the lock's height of 20 but not its angle of 30.
    EXPECT_THAT((std::array{area.X(), area.Y(), area.Width(), area.Angle()}), ElementsAre(-250, 20, 600, 0));
    EXPECT_TRUE(hierarchy.IsCardsAboveExist(table.Id("2H")));
    // The 3H comes after the area in the field's order, so the area does not count as lying above
    // it.
    EXPECT_FALSE(hierarchy.IsCardsAboveExist(table.Id("3H")));
}

TEST(Deal, HidesGoldenCardsUnderOrdinaryOnesUnlessTheLevelHasItsOwn) {
    TestTable table;
    table.Add(eCard::DOVE, -300);
    table.Add("8C", 0);
    table.Add(eCard::CAT, 300);
    table.start.goldenCardsToGenerate = 2;
    table.Deal("7H");
    // Both generated cards go under the single ordinary card and so come before it; the dove and
    // the cat get none.
    EXPECT_THAT(table.Field(), ElementsAre("DOVE", StartsWith("G"), StartsWith("G"), "8C", "CAT"));

    table.Tap("8C");
    EXPECT_THAT(table.Reserve(), SizeIs(1)) << "The lower one was still face down when the passes ran";

    TestTable golden;
    golden.Add("8C", 0);
    golden.Add(eCard::GOLDEN, 300).Golden().SetFace(eCardFace::_5);
    golden.start.goldenCardsToGenerate = 2;
    golden.Deal("7H");
    // The level's own golden card turns generation off, although two were asked for.
    EXPECT_THAT(golden.Field(), ElementsAre("8C", "G5"));
}

TEST(Deal, LeavesOutAKindThatCannotLieInALevel) {
    test::LogCapture log;
    TestTable table;
    table.Add(eCard::WIND_MILL, 0);
    table.Add("8C", 300);
    table.Deal("7H");

    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Not found case label WIND_MILL")));
    EXPECT_THAT(table.Field(), ElementsAre("8C"));
    // The skipped card uses up no id, so the next one still gets 1.
    EXPECT_EQ(table.Id("8C"), 1);
}

TEST(Deal, ALevelWithoutATalonTakesEveryAction) {
    test::LogCapture log;
    TestTable table;
    table.Add("8C", 0);
    table.start.queueOfChains = QueueOfChains{2, 1};
    table.Deal("");
    EXPECT_THAT(table.Events("GameState"), ElementsAre("GameState 0 1 false false"));

    // With no talon the used pile stays empty, so there is nothing for the 8C to be played on.
    table.Tap("8C");
    EXPECT_THAT(table.Events("CardCantMove"), ElementsAre("CardCantMove 8C"));
    table.Run(table.Model().Turn_TutorialFindCardForNextUse());
    EXPECT_THAT(table.Events("TutorialFindNextCard"), IsEmpty());
    table.Draw();
    EXPECT_THAT(table.Events("UserClickOnTalon CardMove"), ElementsAre("UserClickOnTalon"));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST(Deal, KarmaTellsHowTheLevelEnded) {
    test::LogCapture log;
    TestTable table;
    table.Add("8C", 0);
    table.Add("9C", 200);
    table.Add(eCard::CAT, 400);
    table.Deal("7H 2D");
    // Cards remain both on the field and in the talon here, so the level has not ended and the
    // call warns.
    EXPECT_EQ(table.Model().CurrentKarma(), -5000);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("cardsOnField > 0 && cardsInTalon > 0")));

    table.Draw();
    // The draw empties the talon with three cards on the field; the cat is not counted, which
    // gives -2.
    EXPECT_EQ(table.Model().CurrentKarma(), -2);
    table.Undo();
    table.Tap("8C");
    table.Tap("9C");
    // Now 2D is left in the talon and just the cat on the field, so the result is the positive 1.
    EXPECT_EQ(table.Model().CurrentKarma(), 1);
    EXPECT_EQ(table.Model().LongestChain(), 2);
}

}  // namespace

}  // namespace ottra::model
