/*
 * Deals small hand-made tables and checks what bombs, leaves, doves, cats, locks, changing cards
 * and boosts do on moves and on undo. A test adds cards by position, deals, then taps, draws or
 * undoes; Events gives the named kinds of event as text in the order they came, while Field, Used
 * and Talon list the piles. In the string given to Deal, the first card is the open one and the
 * rest form the talon.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "model/engine/Context.h"
#include "model/special/LockPart.h"
#include "support/TestTable.h"

namespace ottra::model {
namespace {

using test::TestTable;
using namespace testing;

constexpr float APART = 300;  ///< Cards this far apart do not touch.
constexpr float ON_TOP = 50;  ///< A card this much higher lies on the one below.

TEST(Bombs, CountDownOnlyForMovesAndBlowAtZeroUntilTheirCardIsTaken) {
    TestTable table;
    table.Add("8C", 0).AddBloodsucker(level::BloodsuckerBomb{.StepsCount = 2});
    table.Add("KD", APART);
    table.Add("6H", 2 * APART);
    table.Deal("7H 9P");
    EXPECT_THAT(table.Events("BombShow"), ElementsAre("BombShow BOMB(2)@8C")) << "It lies open at the deal";

    constexpr auto BOMBS = "BombUpdate BombBlow BombDestroy UndoBombDestroy CardCantMove";
    // K does not fit on 7, and a refused tap is no move, so the bomb stays at 2.
    table.Tap("KD");
    EXPECT_THAT(table.Events(BOMBS), ElementsAre("CardCantMove KD"));
    table.Tap("6H");
    EXPECT_THAT(table.Events(BOMBS), ElementsAre("BombUpdate BOMB(1)@8C"));
    // Drawing counts as a move just as a play does: the count runs 2, 1, 0, and the bomb blows at
    // 0.
    table.Draw();
    EXPECT_THAT(table.Events(BOMBS), ElementsAre("BombUpdate BOMB(0)@8C", "BombBlow BOMB(0)@8C"));

    table.Undo();
    EXPECT_THAT(table.Events(BOMBS), ElementsAre("BombUpdate BOMB(1)@8C"));
    // The second undo brings back the count of 2 and the open 7H, on which the 8C fits.
    table.Undo();
    table.Tap("8C");
    EXPECT_THAT(table.Events(BOMBS), ElementsAre("BombDestroy BOMB(2)@8C")) << "A bomb that leaves counts no more";
    table.Reload();
    table.Undo();
    EXPECT_THAT(table.Events(BOMBS), ElementsAre("UndoBombDestroy BOMB(2)@8C"));
}

TEST(Leaves, APlayOntoThemSpendsTheOpenCardAndAnEmptiedPileDrawsTheNext) {
    TestTable table;
    table.Add("8C", 0).AddBloodsucker(level::BloodsuckerLeaves{});
    table.Add("KD", APART).AddBloodsucker(level::BloodsuckerLeaves{});
    table.Deal("7H 9P");
    EXPECT_THAT(table.Events("ShowLeaves"), ElementsAre("ShowLeaves LEAVES@8C", "ShowLeaves LEAVES@KD"));

    constexpr auto LEAVES =
        "CardFromTalonMoveAndDestroyLeaves UndoCardFromTalonMoveAndDestroyLeaves CardMove "
        "CardCantMove";
    table.Tap("KD");
    EXPECT_THAT(table.Events(LEAVES), ElementsAre("CardCantMove KD")) << "The card must fit all the same";
    // The 8 fits on the 7, but this tap spends the 7H on the leaves and the 8C stays where it is.
    // The used pile is then empty, so the 9P is drawn at once.
    table.Tap("8C");
    EXPECT_THAT(table.Events(LEAVES),
                ElementsAre("CardFromTalonMoveAndDestroyLeaves 7H LEAVES@8C", "CardMove 9P TALON TALON_USED"));
    EXPECT_THAT(table.Field(), ElementsAre("8C", "KD"));
    EXPECT_THAT(table.Used(), ElementsAre("9P"));
    table.Tap("8C");
    EXPECT_THAT(table.Field(), ElementsAre("KD")) << "Once cleared, the card plays";

    table.Undo();
    // The first undo returns the 8C to the field; this one runs the earlier tap backwards, putting
    // 9P back into the talon before 7H returns with the leaves.
    table.Undo();
    EXPECT_THAT(table.Events(LEAVES),
                ElementsAre("CardMove 9P TALON_USED TALON", "UndoCardFromTalonMoveAndDestroyLeaves 7H LEAVES@8C"));
    EXPECT_THAT(table.Used(), ElementsAre("7H"));
    EXPECT_THAT(table.Talon(), ElementsAre("9P"));
}

TEST(DoveAndLetter, ATapOnEitherTakesBothOnceBothLieFree) {
    TestTable table;
    table.Add(eCard::DOVE, 0);
    table.Add(eCard::LETTER, APART);
    table.Add("8C", APART, ON_TOP);
    table.Deal("7H");
    constexpr auto DOVES = "DoveCooperateWithLetter UndoDoveCooperateWithLetter DoveChangeState CardCantMove";

    // The dove is free but the letter still lies under the 8C, so the tap is refused.
    table.Tap("DOVE");
    EXPECT_THAT(table.Events(DOVES), ElementsAre("CardCantMove DOVE", "DoveChangeState false"));
    // Taking the 8C frees the letter, and with both free the pair becomes ready.
    table.Tap("8C");
    EXPECT_THAT(table.Events(DOVES), ElementsAre("DoveChangeState true DOVE LETTER"));
    table.Tap("LETTER");
    EXPECT_THAT(table.Events(DOVES), ElementsAre("DoveCooperateWithLetter DOVE LETTER false", "DoveChangeState false"));
    EXPECT_THAT(table.Field(), IsEmpty());
    EXPECT_THAT(table.Used(), ElementsAre("7H", "8C")) << "The pair goes to no pile";

    table.Reload();
    table.Undo();
    EXPECT_THAT(table.Events(DOVES),
                ElementsAre("UndoDoveCooperateWithLetter DOVE LETTER", "DoveChangeState true DOVE LETTER"));
    EXPECT_THAT(table.Field(), ElementsAre("DOVE", "LETTER")) << "The partner first, the tapped card on top";
}

TEST(Cats, ACatLeavesWithItsLastClewAndAlsoWhenABoostBringsItMore) {
    TestTable table;
    auto& cat = table.Add(eCard::CAT, 2 * APART).Cat();
    cat.SetCatId(1);
    cat.SetNeededClewsCount(1);
    table.Add("8C", 0).AddBloodsucker(level::BloodsuckerCatClew{.CatId = 1});
    table.Add("2D", APART).AddBloodsucker(level::BloodsuckerCatClew{.CatId = 1});
    table.Deal("7H 4P");
    constexpr auto CATS = "CatClewMoveToCat UndoCatClewMoveToCat CatGoesAway UndoCatGoesAway";

    table.Tap("8C");
    EXPECT_THAT(table.Events(CATS), ElementsAre("CatClewMoveToCat CAT_CLEW@8C CAT", "CatGoesAway CAT"));
    table.Undo();
    EXPECT_THAT(table.Events(CATS), ElementsAre("UndoCatGoesAway CAT", "UndoCatClewMoveToCat CAT_CLEW@8C CAT"));

    // The wind mill blows both clews to a cat that needs one. The undone 8C came back last.
    table.Run(table.Model().Turn_UseBoostWindMill(0));
    table.Draw();
    // The cat gets two clews for the one it needs, yet goes away once, after the second.
    EXPECT_THAT(table.Events(CATS),
                ElementsAre("CatClewMoveToCat CAT_CLEW@2D CAT", "CatClewMoveToCat CAT_CLEW@8C CAT", "CatGoesAway CAT"));
    EXPECT_THAT(table.Field(), IsEmpty());
}

TEST(Locks, AnOpenedLockGoesInItsTurnAndAnyLockGoesWhenNothingInViewCanBeTaken) {
    for (const bool isOpened : {true, false}) {
        SCOPED_TRACE(isOpened ? "opened" : "stuck");
        TestTable table;
        table.Add("?", 0);
        // The area lies 350 to the left of its lock and is 600 wide.
        table.Add(eCard::LOCK, 350).Lock().UpdatePart(0, LockPartFace(isOpened ? eCardFace::_8 : eCardFace::_K));
        // The 8C fits both the open 7H and the lock part; in the other case the lock asks for a
        // king that nothing provides.
        if (isOpened) {
            table.Add("8C", 3 * APART);
        }
        table.Deal("7H 2D");
        EXPECT_THAT(table.Events("CardTurnOver"), IsEmpty());

        if (isOpened) {
            table.Tap("8C");
            EXPECT_THAT(table.Events("UseCardOnLock LockRemoved"),
                        ElementsAre("UseCardOnLock 8C LOCK 0", "LockRemoved LOCK LOCKED_AREA"));
        } else {
            // Drawing 2D empties the talon while nothing in view can be taken, so the lock goes
            // without its part being opened.
            table.Draw();
            EXPECT_THAT(table.Events("UseCardOnLock LockRemoved"), ElementsAre("LockRemoved LOCK LOCKED_AREA"));
        }
        EXPECT_THAT(table.Events("CardTurnOver"), testing::Contains(EndsWith(" false")))
            << "The card that it held turns over in the same turn";

        table.Undo();
        const auto undone = table.Events("UndoUseCardOnLock UndoLockRemoved");
        // Stops here on a wrong size, because front and back need a list that is not empty. The
        // stuck lock has no used card to give back, hence one event.
        ASSERT_THAT(undone, SizeIs(isOpened ? 2 : 1));
        EXPECT_THAT(undone.front(), StartsWith("UndoLockRemoved LOCK"));
        if (isOpened) {
            EXPECT_EQ(undone.back(), "UndoUseCardOnLock 8C LOCK 0") << "The lock comes back before its part";
        }
        EXPECT_THAT(table.Field(), testing::Contains("LOCK"));
    }
}

TEST(ChangingCards, StepAroundTheRingAfterEveryMoveAndBackOnUndo) {
    TestTable table;
    // One card counts up from K and the other down from A, so both steps cross the end of the
    // ring: K becomes A and A becomes K.
    for (const bool isUp : {true, false}) {
        auto& changing = table.Add(eCard::CHANGE_NOMINAL, isUp ? 0 : APART).CangeNominal();
        changing.SetIsBack(false);
        changing.SetIsUp(isUp);
        changing.SetFace(isUp ? eCardFace::_K : eCardFace::_A);
        changing.SetSuit(eSuit::HEART);
    }
    table.Add("-9C", 2 * APART);
    table.Add("10D", 2 * APART, ON_TOP);
    table.Deal("9H");
    constexpr auto STEPS = "ChangeNominalCardUpdateState";

    table.Tap("~KH");
    EXPECT_THAT(table.Events(STEPS), IsEmpty()) << "A tap that took nothing";
    table.Tap("10D");
    EXPECT_THAT(table.Events(STEPS),
                ElementsAre("ChangeNominalCardUpdateState ~AH", "ChangeNominalCardUpdateState ~KH"));
    table.Reload();
    table.Undo();
    EXPECT_THAT(table.Events(STEPS),
                ElementsAre("ChangeNominalCardUpdateState ~KH", "ChangeNominalCardUpdateState ~AH"));
}

/// Deals free cards, each lying alone, and a cat that neither boost may take, with the boosts tuned to give back
/// `coef` of a card for each card.
void DealFreeCards(TestTable& table, int freeCards, float coef) {
    table.start.boostsSettings.BoostCutRestoreCardsCoef = coef;
    table.start.boostsSettings.BoostWindRestoreCardsCoef = coef;
    for (int card = 0; card < freeCards; ++card) {
        table.Add("?", static_cast<float>(card) * APART);
    }
    table.Add(eCard::CAT, static_cast<float>(freeCards) * APART);
    table.Deal("7H 2D");
}

int AdditionalCards(const TestTable& table) {
    return table.Context().QueueOfChains().AdditionalCards();
}

TEST(Boosts, TheCutGivesBackForThreeCardsHoweverManyItFinds) {
    struct Case {
        int freeCards;
        float coef;
        int cut;
        int givenBack;
    };
    // The cards given back are three times the coefficient, rounded, whatever was cut: 0.5 makes
    // 1.5 and gives 2, 0.83 makes 2.49 and gives 2, 0.17 makes 0.51 and gives 1. With four or five
    // cards free, three are cut.
    for (const auto [freeCards, coef, cut, givenBack] :
         {Case{2, 0.5f, 2, 2}, Case{5, 0.83f, 3, 2}, Case{1, 0.17f, 1, 1}, Case{0, 0.5f, 0, 2}, Case{4, 0, 3, 0}}) {
        SCOPED_TRACE(fmt::format("{} cards at {}", freeCards, coef));
        TestTable table;
        DealFreeCards(table, freeCards, coef);
        table.Run(table.Model().Turn_UseBootCut());
        // One event for each cut card, plus the start and the end.
        EXPECT_THAT(table.Events("CutStart CardDestroy CutEnd"), SizeIs(cut + 2));
        EXPECT_THAT(table.Field(), SizeIs(freeCards - cut + 1));
        EXPECT_EQ(AdditionalCards(table), givenBack);
        EXPECT_FALSE(table.Model().IsCanUndo());
    }
}

TEST(Boosts, TheWindMillBlowsTheFreeCardsAwayWhenDrawnAndAnUndoBringsThemBack) {
    // Here the cards blown away count: 3 times 0.5 makes 1.5 and gives 2, and 2 times 0.5 gives 1.
    // Five make 2.5 and give 2, so a rule that rounds halves up would not match.
    for (const auto [freeCards, givenBack] : {std::pair(3, 2), std::pair(2, 1), std::pair(5, 2)}) {
        SCOPED_TRACE(fmt::format("{} cards", freeCards));
        TestTable table;
        DealFreeCards(table, freeCards, 0.5f);
        // With 0 the wind mill lies on top of the talon, so the next draw meets it.
        table.Run(table.Model().Turn_UseBoostWindMill(0));
        EXPECT_THAT(table.Events("AddWindMillCardToTalon"), ElementsAre("AddWindMillCardToTalon WIND_MILL 1"));

        table.Draw();
        EXPECT_THAT(table.Events("UseBoostWindMillOnCard"), SizeIs(freeCards));
        EXPECT_THAT(table.Field(), ElementsAre("CAT"));
        EXPECT_THAT(table.Used(), ElementsAre("7H", "WIND_MILL", "2D")) << "The next card is drawn onto it";
        EXPECT_EQ(AdditionalCards(table), givenBack);

        // One undo takes back the whole draw: the 2D, the wind mill, the blown cards and the cards
        // given back.
        table.Undo();
        EXPECT_THAT(table.Field(), SizeIs(freeCards + 1));
        EXPECT_THAT(table.Talon(), ElementsAre("2D", "WIND_MILL"));
        EXPECT_EQ(AdditionalCards(table), 0);
    }
}

TEST(Boosts, TheWindMillLiesUnderAsManyTalonCardsAsTheLessonAsks) {
    // The index is the number of talon cards above the wind mill, limited to the three that there
    // are, so 9 puts it at the bottom.
    for (const auto [talonIndex, cardsAbove] : {std::pair(2, 2), std::pair(9, 3), std::pair(0, 0)}) {
        TestTable table;
        table.Add("8C", 0);
        table.Deal("7H ? ? ?");
        table.Run(table.Model().Turn_UseBoostWindMill(talonIndex));
        const auto talon = table.Talon();
        // The end of the list is the top of the talon. With two cards above, the distance from the
        // wind mill to the end is 3; a missing wind mill gives 0 and fails.
        EXPECT_EQ(talon.end() - std::ranges::find(talon, "WIND_MILL"), cardsAbove + 1) << talonIndex;
    }
}

TEST(Boosts, AWildCardSlipsUnderACoveringCardAndEverythingAboveMovesUpALayer) {
    TestTable table;
    table.Add("?", 0);
    table.Add("8C", 0, ON_TOP);
    table.Add("KD", APART);
    table.Deal("7H");
    table.Run(table.Model().Turn_UseBoostWildCards());
    // The cards started on layers 0, 1 and 2. The wild card takes layer 1 above the covered card,
    // so 8C goes to 2 and KD to 3, although KD lies apart from them.
    EXPECT_THAT(table.Events("UseBoostWildCardsStart FlyBoostWildCardOnTheField UpdateCardLayer UseBoostWildCardsEnd"),
                ElementsAre("UseBoostWildCardsStart", "FlyBoostWildCardOnTheField WILD (0,65) 1",
                            "UpdateCardLayer 8C 2", "UpdateCardLayer KD 3", "UseBoostWildCardsEnd"));
    EXPECT_FALSE(table.Model().IsCanUndo());
}

}  // namespace
}  // namespace ottra::model
