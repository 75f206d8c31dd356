/*
 * Asks single cards what they can do, mostly without playing a turn. The tests deal a small
 * TestTable for its context, then build cards directly on that context and question them about
 * field targets, faces to come and lock parts. Cards built this way never lie on the table, so one
 * deal serves many questions. The last test instead looks at dealt cards and taps one to see its
 * state change.
 */
#include <gmock/gmock.h>

#include "model/tripeaks/Snapshots.h"
#include "model/tripeaks/cards/Attachments.h"
#include "model/tripeaks/cards/BonusCards.h"
#include "model/tripeaks/cards/ObstacleCards.h"
#include "model/tripeaks/cards/PlayingCards.h"
#include "support/LogCapture.h"
#include "support/TestTable.h"

namespace ottra::model {

namespace {

using test::TestTable;
using namespace testing;
using enum eCardFace;
using Game = ModelTriPeaks;

TEST(CardRules, EachTopCardPlaysOnItsNeighboursAndOnWildAndGoldenCards) {
    TestTable table;
    float x = 0;
    for (const char* name : {"AH", "2H", "10H", "JH", "QH", "KH"}) {
        table.Add(name, x += 200);
    }
    auto& two = table.Add(eCard::DOUBLE_NOMINAL, x += 200).DoubleNominal();
    two.SetNominal(level::eDoubleCard::RED_QJ);
    auto& changing = table.Add(eCard::CHANGE_NOMINAL, x += 200).CangeNominal();
    changing.SetFace(_9);
    changing.SetSuit(eSuit::PIKE);
    table.Add(eCard::GOLDEN, x += 200).Golden().SetFace(_5);
    for (const eCard kind : {eCard::WILD, eCard::CARDS_TO_TALON, eCard::CAT, eCard::LADDER, eCard::DOVE}) {
        table.Add(kind, x += 200);
    }
    table.Deal("7H");

    const auto targets = [&table](const Game::Card& top) {
        // This is a copy, so erasing the cards that do not fit leaves the field whole for the next
        // top card.
        auto cards = table.Context().Field().AllCards();
        std::erase_if(cards, [&top](const auto& card) { return !top.IsCanUseOnField(*card); });
        return TestTable::NamesOf(cards);
    };
    const auto& context = table.Context();
    // The ranks form a ring: a king reaches both the queen and the ace. A double card fits if one
    // of its halves does, here the queen.
    EXPECT_THAT(targets(Game::NormalCard(context, 0, false, _K, eSuit::PIKE)),
                ElementsAre("AH", "QH", "QD/JH", "G5", "WILD"));
    EXPECT_THAT(targets(Game::GoldCard(context, 0, false, _10)), ElementsAre("JH", "QD/JH", "~9P", "G5", "WILD"));
    EXPECT_THAT(targets(Game::ChangeNominalCard(context, 0, false, true, _A, eSuit::PIKE)),
                ElementsAre("2H", "KH", "G5", "WILD"));
    // The halves work separately: 3 reaches the 2 and 9 reaches the 10. The changing 9 is absent
    // because equal ranks are not neighbours.
    EXPECT_THAT(targets(Game::DoubleNominalCard(context, 0, false, {_3, eSuit::PIKE}, {_9, eSuit::PIKE})),
                ElementsAre("2H", "10H", "G5", "WILD"));
    // Even a wild card leaves out the last four kinds added: CARDS_TO_TALON, CAT, LADDER and DOVE.
    EXPECT_THAT(targets(Game::WildCard(context)),
                ElementsAre("AH", "2H", "10H", "JH", "QH", "KH", "QD/JH", "~9P", "G5", "WILD"));
    EXPECT_THAT(targets(Game::WindMillCard(context)), IsEmpty());
}

TEST(CardRules, AChangingCardLooksAheadAroundTheRing) {
    TestTable table;
    const Game::ChangeNominalCard up(table.Context(), 0, false, true, _K, eSuit::HEART);
    const Game::ChangeNominalCard down(table.Context(), 0, false, false, _A, eSuit::HEART);
    // An argument of -1 yields the present face, not the one before it.
    EXPECT_EQ(up.GetFaceAndSuitPairs(-1)[0].face, _K);
    // Two steps up from the king pass the ace and end at 2.
    EXPECT_EQ(up.GetFaceAndSuitPairs(2)[0].face, _2);
    EXPECT_EQ(down.GetFaceAndSuitPairs(1)[0].face, _K);
}

TEST(CardRules, ACardOpensTheFirstLockPartThatItFits) {
    TestTable table;
    table.Add(eCard::LOCK, 0);
    table.Deal("7H");
    const auto& context = table.Context();
    const std::vector<ILockPart> parts{LockPartColor(eColor::RED), LockPartFace(_7), LockPartSuit(eSuit::CLOVER)};

    const auto opened = [&](const Game::Card& card) {
        // A new lock for each card means that all of them meet the same three parts.
        Game::LockCard lock(context, table.Id("LOCK"), 0, parts);
        // The view is made before the card is tried, so the size of 2 below shows that it follows
        // the lock's later changes.
        const auto view = lock.CreateCardForView()->To<Game::LockView>();
        const auto part = lock.TryToUseCardOnLock(card);
        if (part) {
            EXPECT_THAT(view->Locks(), SizeIs(2));
            // Putting the part back at its old index has to restore the original order, which the
            // comparison below checks for refused cards too.
            lock.PushLockPart(part->index, part->part);
        }
        EXPECT_EQ(view->Locks(), parts);
        return part ? part->index : -1;
    };
    // The seven of hearts fits both RED at 0 and the 7 at 1; the lower index wins.
    EXPECT_EQ(opened(Game::NormalCard(context, 0, false, _7, eSuit::HEART)), 0);
    EXPECT_EQ(opened(Game::NormalCard(context, 0, false, _7, eSuit::PIKE)), 1);
    // A golden king passes over the colour and the 7 but opens the suit part.
    EXPECT_EQ(opened(Game::GoldCard(context, 0, false, _K)), 2);
    // The first half would fit CLOVER at 2, but the red second half fits the earlier part.
    EXPECT_EQ(opened(Game::DoubleNominalCard(context, 0, false, {_5, eSuit::CLOVER}, {_9, eSuit::HEART})), 0);
    EXPECT_EQ(opened(Game::NormalCard(context, 0, false, _8, eSuit::PIKE)), -1);
    EXPECT_EQ(opened(Game::WildCard(context)), -1);
}

TEST(CardRules, OfAllAttachmentsOnlyLeavesHoldACardBack) {
    TestTable table;
    level::Card& armed = table.Add("2H", 0);
    armed.AddBloodsucker(level::BloodsuckerBomb());
    armed.AddBloodsucker(level::BloodsuckerCatClew());
    level::Card& leafy = table.Add("8C", 200);
    leafy.AddBloodsucker(level::BloodsuckerBomb());
    leafy.AddBloodsucker(level::BloodsuckerLeaves());
    table.Deal("7H ?");

    const auto isFree = [&table](const char* name) {
        return std::pair(table.Card(name).IsPotentialCanTakeFromField(), table.Card(name).IsCanBeRemovedWithBoost());
    };
    EXPECT_THAT(isFree("2H"), Pair(true, true));
    EXPECT_THAT(isFree("8C"), Pair(false, false));
    // The 8 would fit on the 7H, yet this tap goes into freeing the card from its leaves, after
    // which both answers turn true.
    table.Tap("8C");
    EXPECT_THAT(isFree("8C"), Pair(true, true));
}

}  // namespace

}  // namespace ottra::model
