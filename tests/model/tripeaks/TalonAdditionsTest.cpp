/*
 * Checks cards that join the talon during play, either from a special field card once it is
 * uncovered or through a purchase turn. Each addition must be undone exactly, also after the table
 * has been reloaded in between. Talon contents are compared by name, where "?" stands for a card
 * whose value is not dealt yet.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/TestTable.h"

namespace ottra::model {

namespace {

using test::TestTable;
using namespace testing;

constexpr auto ADDITIONS =
    "CardCreate CardDestroy CardsToTalonTakeStart CardsToTalonTakeEnd CardsToTalonRemoveStart CardsToTalonRemoveEnd";

TEST(TalonAdditions, AFreedCardBecomesTalonCardsAndBack) {
    TestTable table;
    // 8C is added later at the same place and covers this card, so tapping 8C sets it off.
    table.Add(eCard::CARDS_TO_TALON, 0).ToTalon().SetCardsCount(2);
    table.Add("8C", 0);
    table.Deal("7H 2D");

    table.Tap("8C");
    EXPECT_THAT(table.Events(ADDITIONS), ElementsAre("CardsToTalonTakeStart CARDS_TO_TALON", "CardCreate TALON ? true",
                                                     "CardCreate TALON ? true", "CardsToTalonTakeEnd CARDS_TO_TALON"));
    EXPECT_THAT(table.Talon(), ElementsAre("2D", "?", "?"));

    table.Reload();
    table.Undo();
    EXPECT_THAT(table.Events(ADDITIONS),
                ElementsAre("CardsToTalonRemoveStart CARDS_TO_TALON", "CardDestroy TALON ? NONE",
                            "CardDestroy TALON ? NONE", "CardsToTalonRemoveEnd CARDS_TO_TALON"));
    EXPECT_THAT(table.Talon(), ElementsAre("2D"));
    EXPECT_THAT(table.Field(), ElementsAre("CARDS_TO_TALON", "8C"));
}

TEST(TalonAdditions, ThePlanGivesAChainToExactlyTheBoughtCardsLeftUndealt) {
    // The expected count is the number of success chains held between 0 and the five bought cards:
    // 9 gives 5, and -1 gives 0.
    for (const auto& [successChains, undealt] : {std::pair{0, 0}, {2, 2}, {9, 5}, {-1, 0}}) {
        SCOPED_TRACE(successChains);
        TestTable table;
        table.Add("KC", 0);
        table.start.queueOfChains = QueueOfChains(std::vector(10, 7));
        table.start.isCanChangeChain = false;
        table.SetSuccessChains(successChains);
        table.Deal("7H");
        // The reload comes before the purchase, so the chain plan has to survive a restore to be
        // found below.
        table.Reload();

        table.Run(table.Model().Turn_AddCardsToTalon(5));
        const auto talon = table.Talon();
        EXPECT_EQ(std::ranges::count(talon, "?"), undealt);
        for (int draw = 1; draw <= 5; ++draw) {
            // Draw 1 is matched with the last talon entry, index 4, and draw 5 with index 0. An
            // undealt card needs a chain of one card and a dealt one needs none.
            EXPECT_EQ(table.Context().QueueOfChains().GetNeededCardsInChain(draw), talon.at(5 - draw) == "?" ? 1 : 0);
        }
    }
}

TEST(TalonAdditions, PurchasesCanBeUndoneAfterARestoreWithoutSettings) {
    TestTable table;
    table.Add("KC", 0);
    table.Deal("7H 2D");
    table.Run(table.Model().Turn_AddCardsToTalon(3));
    table.Run(table.Model().Turn_AddWildCardToTalon());
    EXPECT_THAT(table.Talon(), AllOf(SizeIs(4), Each(Ne("?"))));
    // The bought wild lands on the used pile and not in the talon, so its undo destroys it there.
    EXPECT_THAT(table.Used(), ElementsAre("7H", "WILD"));

    table.Reload();
    table.Undo();
    EXPECT_THAT(table.Events(ADDITIONS), ElementsAre("CardDestroy TALON_USED WILD NONE"));
    table.Undo();
    EXPECT_THAT(table.Talon(), ElementsAre("2D"));
}

TEST(TalonAdditions, ACountBelowOneAddsAndRemovesNothing) {
    for (const int count : {0, -3}) {
        TestTable table;
        table.Add(eCard::CARDS_TO_TALON, 0).ToTalon().SetCardsCount(count);
        table.Add("8C", 0);
        table.Deal("7H 2D");
        table.Tap("8C");
        table.Run(table.Model().Turn_AddCardsToTalon(count));
        EXPECT_THAT(table.Talon(), ElementsAre("2D"));

        table.Reload();
        // Two undos answer the tap and the purchase. With a count of 0 or -3, neither may remove
        // 2D, a card that was never added by them.
        table.Undo();
        table.Undo();
        EXPECT_THAT(table.Talon(), ElementsAre("2D"));
    }
}

}  // namespace

}  // namespace ottra::model
