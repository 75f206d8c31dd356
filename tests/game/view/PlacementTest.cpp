/*
 * Checks where the talon, the used talon, the golden reserve and the field put their cards, and in
 * what sorting order. `MakePlace` builds one place from a small layout, test cards are handed over
 * with `Inserting`, and the results are read from the cards or asked of the place. With a duration
 * the layout runs over time and reports through a callback; without one the cards are in their
 * slots at once. The last test covers the blending of partly filled poses and needs no scene.
 */
#include <gtest/gtest.h>

#include "TableTestKit.h"
#include "app/Components.h"
#include "game/view/places/Field.h"
#include "game/view/places/Golden.h"
#include "game/view/places/Talon.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace ottra::game {
namespace {

using model::eCard;
using test::MakeCard;
using test::TestCard;

class PlacementTest : public ottra::test::EngineTest {
protected:
    PlacementTest() : EngineTest(app::RegisterComponents) {
        Instantiate("kit/UiServices");  // The screen's shape sets the golden reserve's step.
        RunFrames();
    }

    template <class Place>
    Place& MakePlace(std::string_view component, Vec2 at = {}) {
        // The offset of 100 is the base of the sorting orders that the tests expect.
        SceneObject& object = Build("<object at=\"" + std::to_string(at.x) + " " + std::to_string(at.y) + "\"><" +
                                    std::string(component) + " sortOrderOffset=\"100\"/></object>");
        RunFrames();
        return *object.GetComponent<Place>();
    }

    TestCard& Card(int id, eCard type = eCard::NORMAL) { return MakeCard(id, type, _cards); }

    // Initialised after the `EngineTest` base has been constructed, so the engine is there when
    // the object is created.
    SceneObject& _cards = SceneObject::Create("Cards");
};

TEST_F(PlacementTest, AppendedCardsSkipTheGapsThatRemovalsLeaveAndInsertedOnesPushTheRestUp) {
    auto& talon = MakePlace<Talon>("Talon");
    for (int id = 0; id < 4; ++id) {
        talon.Inserting(&Card(id));
    }
    talon.Removing(2);  // Order indices 0, 1, 3 remain.
    TestCard& appended = Card(10);
    talon.Inserting(&appended);
    // The new index is one past the highest left, 4, and not the count, 3, which would collide
    // with the last card. Ten per index, plus the offset and 1, gives 141.
    EXPECT_EQ(appended.SortingOrder(), 4 * 10 + 100 + 1);

    auto& used = MakePlace<TalonUsed>("TalonUsed");
    TestCard* below[3] = {&Card(20), &Card(21), &Card(22)};
    for (TestCard* card : below) {
        used.Inserting(card);
    }
    TestCard& slid = Card(23);
    // The cards stood at 101, 111 and 121. Sliding in at index 1 takes 111 and moves the upper two
    // to 121 and 131.
    used.Inserting(&slid, std::nullopt, 1);
    EXPECT_EQ(slid.SortingOrder(), 111);
    EXPECT_EQ(below[0]->SortingOrder(), 101);
    EXPECT_EQ(below[1]->SortingOrder(), 121);
    EXPECT_EQ(below[2]->SortingOrder(), 131);
    // A place makes itself the drag behaviour of the card it receives.
    EXPECT_EQ(slid.DragBehaviour(), Ref<ICardDragBehaviour>(&used));
}

TEST_F(PlacementTest, TalonCardsStepLeftFromTheTopCardDownToFourteenSteps) {
    auto& talon = MakePlace<Talon>("Talon", {100, -500});
    std::vector<TestCard*> cards;
    for (int id = 0; id < 20; ++id) {
        cards.push_back(&Card(id));
        talon.Inserting(cards.back());
    }
    EXPECT_EQ(cards[19]->Pos(), Vec2(100, -500));
    EXPECT_EQ(cards[18]->Pos(), Vec2(96, -500));
    for (int fromTop = 15; fromTop <= 20; ++fromTop) {
        // Each card stands 4 units left of the one above, up to 14 steps: 100 - 14 * 4 = 44. The
        // 15th card from the top and those below it share that spot.
        EXPECT_EQ(cards[20 - fromTop]->Pos(), Vec2(44, -500)) << fromTop;
    }
    EXPECT_FLOAT_EQ(cards[0]->Scale(), 0.774f);
    EXPECT_EQ(talon.GetTopCardPosition(), Vec2(100, -500));
}

TEST_F(PlacementTest, GoldenCardsStandInAscendingFaceOrderAndAWildCardStopsTheSearch) {
    using model::eCardFace;
    struct Case {
        // Runs parallel to `faces`, from the bottom card to the top, so both lists need the same
        // length.
        std::vector<eCard> kinds;
        std::vector<eCardFace> faces;
        eCard newKind;
        eCardFace newFace;
        int expectedIndex;
    };
    // Among 3 and 7, a 5 goes to index 1, a 9 to index 2, and another 7 in front of its equal, at
    // 1. The search runs up from the bottom and ends at a wild card, so with one lying there the 9
    // stays at 0. A new wild card goes to 0 as well.
    const Case cases[] = {
        {{eCard::GOLDEN, eCard::GOLDEN}, {eCardFace::_3, eCardFace::_7}, eCard::GOLDEN, eCardFace::_5, 1},
        {{eCard::GOLDEN, eCard::GOLDEN}, {eCardFace::_3, eCardFace::_7}, eCard::GOLDEN, eCardFace::_7, 1},
        {{eCard::GOLDEN, eCard::GOLDEN}, {eCardFace::_3, eCardFace::_7}, eCard::GOLDEN, eCardFace::_9, 2},
        {{eCard::WILD, eCard::GOLDEN}, {eCardFace::_A, eCardFace::_7}, eCard::GOLDEN, eCardFace::_9, 0},
        {{eCard::GOLDEN, eCard::GOLDEN}, {eCardFace::_3, eCardFace::_7}, eCard::WILD, eCardFace::_A, 0},
    };
    int id = 0;
    for (const Case& test : cases) {
        auto& golden = MakePlace<Golden>("Golden");
        // Built from the top down, each slid in at the bottom, so that the reserve holds exactly these cards.
        for (int i = static_cast<int>(test.kinds.size()) - 1; i >= 0; --i) {
            TestCard& held = Card(id++, test.kinds[i]);
            held.face = test.faces[i];
            // The first card has no index to displace, so it is appended; later ones go in at 0.
            golden.Inserting(&held, std::nullopt, golden.CardsCount() > 0 ? std::optional(0) : std::nullopt);
        }
        TestCard& added = Card(id++, test.newKind);
        added.face = test.newFace;
        golden.Inserting(&added);
        ASSERT_EQ(golden.CardsCount(), 3);
        // Slots step left from the top, so the new card's index is the number of slots left of it.
        const float addedX = golden.GetCorrectPositionForCard(added.Id())->Pos->x;
        int index = 0;
        // Ids are handed out in sequence, so the last three are exactly this case's cards. The
        // count asserted above makes that hold.
        for (int other = id - 3; other < id; ++other) {
            index += golden.GetCorrectPositionForCard(other)->Pos->x < addedX ? 1 : 0;
        }
        EXPECT_EQ(index, test.expectedIndex) << static_cast<int>(test.newFace);
    }
}

TEST_F(PlacementTest, TheFieldFindsItsRightmostAndLeftmostCardsFirstOfEqualsWinning) {
    auto& field = MakePlace<Field>("Field");
    EXPECT_FALSE(field.GetTheLeftestCardPosition());
    EXPECT_FALSE(field.GetLeftCardPosition());
    const float xs[] = {-100, 20, 20};
    for (int id = 0; id < 3; ++id) {
        // The position is given before the card is inserted. Using the id as y tells the two cards
        // at x = 20 apart.
        field.SetForcedCardPos(id, Vec2(xs[id], static_cast<float>(id)), 0);
        field.Inserting(&Card(id));
    }
    // Returns the greatest x. Cards 1 and 2 tie at 20, and y = 1 shows that the earlier one wins.
    EXPECT_EQ(field.GetTheLeftestCardPosition(), Vec2(20, 1));
    EXPECT_EQ(field.GetLeftCardPosition(), Vec2(-100, 0));
    EXPECT_EQ(field.TryGetCardPos(1), Vec2(20, 1));
    EXPECT_FALSE(field.TryGetCardPos(7));
}

TEST_F(PlacementTest, UnknownAndDoubleLentCardsAreRefusedWithoutALayout) {
    auto& used = MakePlace<TalonUsed>("TalonUsed");
    used.Inserting(&Card(1));
    bool isCalledBack = false;
    // A refused removal reports false and drops the callback for good, rather than calling it
    // late.
    EXPECT_FALSE(used.Removing(9, 0.5f, [&isCalledBack] { isCalledBack = true; }));
    RunSeconds(1);
    EXPECT_FALSE(isCalledBack);

    // Capturing starts here, so the warnings counted below come from `AnimBegin`.
    ottra::test::LogCapture log;
    EXPECT_TRUE(used.AnimBegin(1, false));
    // Card 1 is already lent and card 5 was never here, so each refusal logs its own warning. A
    // lent card still counts as one of the place's cards.
    EXPECT_FALSE(used.AnimBegin(1, false));
    EXPECT_FALSE(used.AnimBegin(5, false));
    ASSERT_EQ(log.Warnings().size(), 2U);
    EXPECT_NE(log.Warnings()[0].find("Card with id: 1 has already removed"), std::string::npos);
    EXPECT_NE(log.Warnings()[1].find("Couldn't find card with id: 5"), std::string::npos);
    EXPECT_EQ(used.CardsCount(), 1);
}

TEST_F(PlacementTest, ALayoutOverTimeCarriesCardsToTheirSlotsAndLeavesACardHeldStill) {
    auto& talon = MakePlace<Talon>("Talon");
    bool isEmptyCalledBack = false;
    talon.Removing(0);
    auto& empty = MakePlace<TalonUsed>("TalonUsed");
    empty.Inserting(&Card(99), std::nullopt);
    empty.Removing(99, 1.0f, [&isEmptyCalledBack] { isEmptyCalledBack = true; });
    // The removal left no card to lay out, so the callback comes at once despite the one-second
    // duration.
    EXPECT_TRUE(isEmptyCalledBack);

    TestCard& still = Card(1);
    TestCard& moving = Card(2);
    still.SetPos({500, 500});
    moving.SetPos({500, 500});
    talon.Inserting(&still, 0.5f);
    // Holds card 1 before a frame has run. Neither its own layout nor the one started by the next
    // insertion may move it from (500, 500).
    talon.AnimBegin(1, true);
    bool isDone = false;
    talon.Inserting(&moving, 0.5f, std::nullopt, [&isDone] { isDone = true; });
    RunSeconds(0.25f);
    EXPECT_FALSE(isDone);
    EXPECT_GT(moving.Pos().x, 0);
    EXPECT_LT(moving.Pos().x, 500);
    // Brings the total to 0.55 s, just past the half-second layout.
    RunSeconds(0.3f);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(moving.Pos(), Vec2(0, 0));
    EXPECT_EQ(still.Pos(), Vec2(500, 500));
}

TEST_F(PlacementTest, TheTalonsCardsRiseAndFadeOneByOneFromTheTopAndStayInTheTalon) {
    auto& talon = MakePlace<Talon>("Talon");
    std::vector<TestCard*> cards;
    for (int id = 0; id < 3; ++id) {
        cards.push_back(&Card(id));
        talon.Inserting(cards.back());
    }
    std::vector<Vec2> removed;
    bool isEnded = false;
    talon.AnimateCards([&removed](Vec2 at) { removed.push_back(at); }, [&isEnded] { isEnded = true; }, {});
    // The top card is reported within the call itself, before a frame has run.
    EXPECT_EQ(removed, std::vector<Vec2>{Vec2(0, 0)});
    RunSeconds(0.45f);
    EXPECT_EQ(cards[2]->Pos(), Vec2(0, 130));
    RunSeconds(1);
    // Positions come from the top card down, in steps of 4 to the left. The end is still
    // outstanding at 1.45 s and arrives by 1.55 s.
    EXPECT_EQ(removed, (std::vector<Vec2>{{0, 0}, {-4, 0}, {-8, 0}}));
    EXPECT_FALSE(isEnded);
    RunSeconds(0.1f);
    EXPECT_TRUE(isEnded);
    EXPECT_FLOAT_EQ(cards[2]->colour.a, 0);
    EXPECT_EQ(talon.CardsCount(), 3);
}

TEST(CardPosComplexTest, BlendsOnlyThePartsThatBothEndsHaveAndNeverOvershoots) {
    const sCardPosComplex from{.Pos = Vec2(0, 0), .Scale = 1.0f};
    const sCardPosComplex to{.Pos = Vec2(100, 50), .Rot = 90.0f, .Scale = 2.0f};
    const auto half = sCardPosComplex::Lerp(from, to, 0.5f);
    // Halfway gives (50, 25) and scale 1.5. The rotation is set at one end alone, so the result
    // has none.
    EXPECT_EQ(half.Pos, Vec2(50, 25));
    EXPECT_FALSE(half.Rot);
    EXPECT_EQ(half.Scale, 1.5f);
    // The fraction is held between 0 and 1: 1.3 gives the far end and -0.2 the near one.
    EXPECT_EQ(sCardPosComplex::Lerp(from, to, 1.3f).Pos, Vec2(100, 50));
    EXPECT_EQ(sCardPosComplex::Lerp(from, to, -0.2f).Scale, 1.0f);
    // Angles blend as plain numbers, (350 + 10) / 2 = 180, and not the short way through 0.
    EXPECT_EQ(sCardPosComplex::Lerp({.Rot = 350.0f}, {.Rot = 10.0f}, 0.5f).Rot, 180.0f);
}

}  // namespace
}  // namespace ottra::game
