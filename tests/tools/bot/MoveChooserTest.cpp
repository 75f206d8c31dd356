/*
 * Checks which move the bot picks on small tables laid out for the purpose. Each test fills a
 * TestTable, deals, and compares what ChooseMove says about the model's context with the move
 * expected. ChooseMove only gives advice, so where a test wants the position after a move, it
 * makes that move itself with Tap and asks again.
 */
#include <gmock/gmock.h>

#include "bot/MoveChooser.h"
#include "model/engine/Context.h"
#include "model/engine/table/Field.h"
#include "support/TestTable.h"

namespace ottra::bot {
namespace {

using test::TestTable;

struct Placed {
    const char* card;  ///< As `TestTable` names them; "-9D" lies face down.
    float x;
};

struct Case {
    const char* what;
    std::vector<Placed> field;  ///< Each later card lies on top of the earlier ones it overlaps.
    const char* talon;          ///< In drawing order; the first goes to the used pile at the deal.
    const char* expected;       ///< A field card, "TALON", or "" for no move at all.
};

/// The tapped card's name, "TALON", or "" for no move.
std::string Describe(const std::optional<Move>& move, const TestTable& table) {
    if (!move) {
        return "";
    }
    if (move->kind == Move::eKind::TALON) {
        return "TALON";
    }
    // A move carries just an id. Looking up its name makes a failed comparison readable.
    for (const auto& card : table.Context().Field().AllCards()) {
        if (card->Id() == move->cardId) {
            return TestTable::NameOf(*card);
        }
    }
    // Equals no expected value, so a move to a card that is not on the field fails the case.
    return "no such card";
}

TEST(MoveChooser, TakesWhatBeginsTheLongestVisibleRunAndDrawsOnlyWhenNothingFits) {
    // On a seven, 8C and 6D both fit. First case: 6D leads on to 5P, two cards against one.
    // Second: both runs have one card, but 8C at 50 overlaps the hidden card at 0. Third: 8C would
    // lead to 9D and 10C, but these lie face down, so 6D and 5P win by two to one. Fourth: KP, AD
    // and 2C follow the queen in turn. In the last two, the deal uses up 7H, which leaves one card
    // to draw or none.
    const std::vector<Case> cases = {
        {"the longer run wins", {{"8C", 0}, {"6D", 300}, {"5P", 600}}, "7H", "6D"},
        {"of equal runs, the one that uncovers more", {{"6D", 400}, {"?", 0}, {"8C", 50}}, "7H", "8C"},
        {"face-down cards do not count", {{"-10C", 0}, {"-9D", 25}, {"8C", 50}, {"6D", 400}, {"5P", 700}}, "7H", "6D"},
        {"a king and an ace follow each other", {{"2C", 0}, {"AD", 300}, {"KP", 600}}, "QH", "KP"},
        {"nothing fits: draw", {{"KC", 0}}, "7H ?", "TALON"},
        {"nothing fits and the talon is empty", {{"KC", 0}}, "7H", ""},
    };
    for (const Case& c : cases) {
        TestTable table;
        for (const Placed& placed : c.field) {
            table.Add(placed.card, placed.x);
        }
        table.Deal(c.talon);
        EXPECT_EQ(Describe(ChooseMove(table.Context()), table), c.expected) << c.what;
    }
}

TEST(MoveChooser, LaysAReserveCardOnlyWhenItMakesATableCardFit) {
    TestTable table;
    table.Add(model::eCard::GOLDEN, 0).Golden().SetFace(model::eCardFace::_Q);
    table.Add("KC", 300);
    table.Deal("7H ?");

    // Neither queen nor king fits a seven, and the "?" could still be drawn, yet picking up the
    // golden queen comes first.
    EXPECT_EQ(ChooseMove(table.Context()), (Move{Move::eKind::FIELD, table.Id("GQ")}));
    table.Tap("GQ");
    // The card keeps its id on its way from the field to the reserve, and Id searches both, so
    // only the kind of move differs.
    EXPECT_EQ(ChooseMove(table.Context()), (Move{Move::eKind::GOLDEN, table.Id("GQ")})) << "a queen takes the king";
}

TEST(MoveChooser, TakesABombAboutToGoOffBeforeALongerRun) {
    // With 2 steps left, the bomb's card goes first although its run is a single card. With 9
    // there is time, and the run of 6D and 5P wins.
    for (const int steps : {2, 9}) {
        TestTable table;
        table.Add("8C", 0).AddBloodsucker(level::BloodsuckerBomb{steps});
        table.Add("6D", 300);
        table.Add("5P", 600);
        table.Deal("7H ?");
        EXPECT_EQ(ChooseMove(table.Context()), (Move{Move::eKind::FIELD, table.Id(steps == 2 ? "8C" : "6D")}))
            << steps << " turns to go";
    }
}

TEST(MoveChooser, SweepsLeavesAwayWithAFittingCardBeforeItDraws) {
    TestTable table;
    table.Add("8C", 0).AddBloodsucker(level::BloodsuckerLeaves());
    table.Deal("7H 2D 3P");

    EXPECT_EQ(ChooseMove(table.Context()), (Move{Move::eKind::FIELD, table.Id("8C")}));
    table.Tap("8C");
    EXPECT_THAT(table.Field(), testing::ElementsAre("8C")) << "the leaves went, the card stays";
    EXPECT_THAT(table.Used(), testing::ElementsAre("2D")) << "the seven was spent, and the next card drawn";
    // The eight does not fit the two now on the used pile, and 3P is still in the talon, so
    // drawing is what remains.
    EXPECT_EQ(ChooseMove(table.Context()), (Move{Move::eKind::TALON}));
}

}  // namespace
}  // namespace ottra::bot
