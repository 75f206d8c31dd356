/*
 * Covers the overlap of card rectangles, the layers that rest on it, the field that keeps cards
 * and layers together, and vector arithmetic. Cards overlap by their real, turned outlines, and of
 * two overlapping cards the one in the higher layer covers the other. Parking a card takes it out
 * of the layers until it is unparked.
 */
#include <gmock/gmock.h>

#include "model/engine/ToyModel.h"
#include "model/engine/hierarchy/CardIntersection.h"
#include "model/tripeaks/cards/PlayingCards.h"
#include "support/LogCapture.h"

namespace ottra::model {

namespace {

using namespace testing;
using Vec2 = ModelBase::Vec2;

CardHierarchy::Card At(int id, float x, float y = 0, float angle = 0) {
    return {id, x, y, 129.6f, 198.4f, angle};
}

TEST(Hierarchy, RectanglesOverlapWhenTheyTouch) {
    // Two upright cards need centres within 129.6 of each other sideways; with one on its side the
    // reach is 64.8 + 99.2 = 164, so 160 overlaps. At 120 by 120 the distance along the diagonal
    // is about 169.7, which is more than the width of 129.6 but less than the height of 198.4, so
    // the direction of the turn decides.
    const struct {
        const char* what;
        CardHierarchy::Card a, b;
        bool overlap;
    } cases[] = {
        {"edge to edge", At(1, 0), At(2, 129.6f), true},
        {"a hair apart", At(1, 0), At(2, 129.7f), false},
        {"upright", At(1, 0), At(2, 160), false},
        {"one lying on its side", At(1, 0, 0, 90), At(2, 160), true},
        {"only their boxes meet", At(1, 0, 0, 45), At(2, 120, 120, 45), false},
        {"turned the other way", At(1, 0, 0, -45), At(2, 120, 120, -45), true},
        {"parted by an edge of the second", At(1, 0), At(2, 130, 160, 45), false},
    };
    for (const auto& [what, a, b, overlap] : cases) {
        EXPECT_EQ(CardHierarchy::CardIntersection::IsIntersect(a, b), overlap) << what;
        // The parting edge may belong to either card, so the answer must not depend on the order
        // of the arguments.
        EXPECT_EQ(CardHierarchy::CardIntersection::IsIntersect(b, a), overlap) << what;
    }
}

TEST(Hierarchy, OnlyHigherLayersCover) {
    test::LogCapture log;
    CardHierarchy::Manager layers;
    // Later cards lie higher. By position, 3 overlaps both 1 and 4, while 2 touches nothing.
    for (const auto& card : {At(1, 0), At(2, 500), At(3, 100), At(4, 200)}) {
        layers.PushCard(card);
    }

    EXPECT_EQ(layers.GetSomeCardAbove(1)->Id(), 3);
    // With card 3 left out nothing covers 1, since 4 is 200 away.
    EXPECT_FALSE(layers.IsCardsAboveExist(1, At(3, 100)));
    EXPECT_FALSE(layers.IsCardsAboveExist(4));
    EXPECT_TRUE(layers.IsCardsBelowExist(4));
    EXPECT_FALSE(layers.IsCardsBelowExist(2));
    EXPECT_FALSE(layers.IsCardsAboveExist(9));
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Not found card")));
}

TEST(Field, SlipsCardsUnderOthersAndReturnsParkedOnesOnTop) {
    test::ToyModel model;
    auto& context = model.Start();
    auto& field = context.Field();
    const auto card = [&context](int id) { return std::make_shared<ModelTriPeaks::NormalCard>(context, id); };
    const auto hasId = [](int id) { return Pointee(Property(&ModelBase::Card::Id, id)); };
    // The cards are one unit apart, so they all overlap one another.
    for (const int id : {1, 2, 3}) {
        field.AddCard(card(id), At(id, 0));
    }

    const auto [layer, above] = field.AddCardUnderAnotherCard(card(4), At(4, 0), *field.GetCard(2));
    // Card 4 takes the layer that 2 had, and 2 and 3 each move up by one.
    EXPECT_EQ(layer, 1);
    EXPECT_THAT(above, ElementsAre(hasId(2), hasId(3)));

    auto& removed = context.RemovedCardContainer();
    removed.Park(field, field.GetCard(2));
    removed.Park(field, field.GetCard(3));
    EXPECT_FALSE(field.Hierarchy().IsCardsAboveExist(4));
    // The card parked last returns first, so 3 goes back on before 2 and their order is swapped.
    removed.Unpark(field);
    removed.Unpark(field);
    EXPECT_EQ(removed.Unpark(field).card, nullptr);
    EXPECT_THAT(field.AllCards(), ElementsAre(hasId(1), hasId(4), hasId(3), hasId(2)));
    EXPECT_EQ(field.Hierarchy().GetCardLayer(2), 3);
}

TEST(Vec2, ComparesLooselyAndMovesWithoutOvershooting) {
    EXPECT_TRUE(Vec2::right == (Vec2{1, 0.000001f}));
    EXPECT_FALSE(Vec2::right.Equals({1, 0.000001f}));
    // The target is 5 away, so 2.5 goes halfway; the step of 6 below stops at the target.
    EXPECT_EQ(Vec2::MoveTowards(Vec2::zero, {3, 4}, 2.5f).ToString(), "(1.5, 2.0)");
    EXPECT_EQ(Vec2::MoveTowards(Vec2::zero, {3, 4}, 6).ToString("F2"), "(3.00, 4.00)");
    EXPECT_EQ(Vec2::ClampMagnitude({30, 40}, 5).ToString(), "(3.0, 4.0)");
    EXPECT_EQ(Vec2::Reflect({1, -2}, Vec2::up).ToString(), "(1.0, 2.0)");
    EXPECT_TRUE(Vec2::zero.normalized().Equals(Vec2::zero));
    EXPECT_THROW(Vec2::one[2], std::out_of_range);
}

}  // namespace

}  // namespace ottra::model
