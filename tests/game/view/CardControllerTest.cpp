/*
 * Raises model events at the card controller and checks what the view does with them and how long
 * it keeps the model locked. Cards are first dealt to a place, then an event is raised, and time
 * is advanced while places, layers, positions and played animations are read. The lock and the
 * flight are separate: the model may go on while a card is still in the air, so later events must
 * cope with unfinished movement. Taps go the other way, from a card's drag behaviour back to the
 * model. Frame counts assume 60 frames a second and mostly allow one frame either way.
 */
#include <gtest/gtest.h>

#include "TableTestKit.h"
#include "app/Components.h"
#include "core/DI.h"
#include "engine/scene/Instantiate.h"
#include "game/view/controller/CardController.h"
#include "game/view/hud/ILadderIndicator.h"
#include "game/view/places/Field.h"
#include "game/view/routing/ICardDragBehaviour.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace ottra::game {
namespace {

using model::eCard;
using model::eCardPlace;
using test::Snapshot;
using test::TestCard;

class CardControllerTest : public test::TableSceneTest {};

TEST_F(CardControllerTest, ATapReachesTheModelByThePlaceOfTheCard) {
    struct Case {
        eCardPlace place;
        const char* tap;
    };
    // Ids follow the order of the rows, so the golden card is the third and its tap carries 3,
    // while the talon's tap carries no id. A null tap means that the model must hear nothing.
    const Case cases[] = {{eCardPlace::FIELD, "field 1"},
                          {eCardPlace::TALON, "talon"},
                          {eCardPlace::GOLD_CARDS_CONTAINER, "golden 3"},
                          {eCardPlace::TALON_USED, nullptr},
                          {eCardPlace::TAKED_QUEST_ITEMS, nullptr}};
    int id = 1;
    for (const Case& test : cases) {
        const auto card = Deal(test.place, id++);
        ASSERT_TRUE(card);
        ASSERT_TRUE(card->DragBehaviour());
        _model->taps.clear();
        card->DragBehaviour()->OnClick(Ref<view::ICard>(card));
        EXPECT_EQ(_model->taps, test.tap ? std::vector<std::string>{test.tap} : std::vector<std::string>{});
        // A refused drag is expected from all five places, including those where a tap is passed
        // on.
        EXPECT_FALSE(card->DragBehaviour()->OnBeginDrag(Ref<view::ICard>(card)));
    }
}

TEST_F(CardControllerTest, EachRouteHoldsTheModelForItsOwnWindowWhileTheCardFliesOn) {
    struct Case {
        eCardPlace from;
        eCardPlace to;
        eCard type;
        int lockedFrames;  ///< At 60 frames a second.
        float flight;
    };
    // The lock depends on the route and on the kind of card: the two moves from TALON to
    // TALON_USED differ only in type, yet hold the model for 6 and 18 frames.
    const Case cases[] = {
        {eCardPlace::FIELD, eCardPlace::TALON_USED, eCard::NORMAL, 3, 0.7f},
        {eCardPlace::TALON, eCardPlace::TALON_USED, eCard::NORMAL, 6, 0.3f},
        {eCardPlace::FIELD, eCardPlace::TAKED_QUEST_ITEMS, eCard::QUEST_ITEM, 6, 0.1f},
        {eCardPlace::TALON, eCardPlace::TALON_USED, eCard::WIND_MILL, 18, 0.3f},
    };
    int id = 1;
    for (const Case& test : cases) {
        const auto card = Deal(test.from, id, {300, 100, 0}, test.type);
        Events().OnCardMove.Raise(Snapshot(id, test.type), test.from, test.to, std::nullopt);
        EXPECT_NEAR(FramesLocked(), test.lockedFrames, 1) << id;
        // Looks at the layer only if the flight clearly outlasts the lock. For the first row 0.7 >
        // 3 / 60 + 0.1 = 0.15, so it is checked; for the last 0.3 < 18 / 60 + 0.1 = 0.4, so the
        // card may have landed already.
        if (test.flight > static_cast<float>(test.lockedFrames) / 60 + 0.1f) {
            EXPECT_EQ(card->layer, "main_top") << "still in flight " << id;
        }
        RunSeconds(test.flight);
        EXPECT_EQ(card->Place(), test.to) << id;
        EXPECT_EQ(card->layer, "Default") << id;
        ++id;
    }
}

TEST_F(CardControllerTest, AFieldCardJumpsTowardsItsSideAndADrawnCardTurnsFaceUp) {
    // The sign of x decides the animation: 200 gives JumpRight and -200 gives JumpLeft. The card
    // from the talon has no side and turns over instead.
    const auto right = Deal(eCardPlace::FIELD, 1, {200, 0, 0});
    const auto left = Deal(eCardPlace::FIELD, 2, {-200, 0, 0});
    const auto drawn = Deal(eCardPlace::TALON, 3);
    for (int id = 1; id <= 2; ++id) {
        Events().OnCardMove.Raise(Snapshot(id), eCardPlace::FIELD, eCardPlace::TALON_USED, std::nullopt);
    }
    Events().OnCardMove.Raise(Snapshot(3), eCardPlace::TALON, eCardPlace::TALON_USED, std::nullopt);
    EXPECT_EQ(right->played.back(), "JumpRight");
    EXPECT_EQ(left->played.back(), "JumpLeft");
    EXPECT_EQ(drawn->played.back(), "ToFrontDeck");
}

TEST_F(CardControllerTest, AQuickUndoInMidFlightLeavesTheCardWhereTheModelHasIt) {
    const auto card = Deal(eCardPlace::FIELD, 1, {300, 100, 0});
    ottra::test::LogCapture log;
    Events().OnCardMove.Raise(Snapshot(1), eCardPlace::FIELD, eCardPlace::TALON_USED, std::nullopt);
    RunSeconds(0.1f);
    // Only 0.1 s of the 0.7 s flight has passed, so the card changes direction in the air. The
    // first flight's end must not put it into TALON_USED afterwards, which the full second below
    // gives it time to do.
    Events().OnCardMove.Raise(Snapshot(1), eCardPlace::TALON_USED, eCardPlace::FIELD,
                              std::optional(model::CardPos(300, 100, 0)));
    RunSeconds(1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_EQ(card->Place(), eCardPlace::FIELD);
    EXPECT_EQ(card->layer, "Default");
    EXPECT_EQ(card->Pos(), Vec2(300, 140));  // The field lies 40 above the table's centre.
    EXPECT_FALSE(_model->IsLocked());
}

TEST_F(CardControllerTest, AnEventForAnUnknownCardIsReportedAndHoldsNothing) {
    ottra::test::LogCapture log;
    Events().OnCardTurnOver.Raise(Snapshot(42), true);
    // The lock must not be taken before the card is found, or no flight would exist to release it.
    EXPECT_FALSE(_model->IsLocked());
    ASSERT_EQ(log.Warnings().size(), 1U);
    EXPECT_NE(log.Warnings()[0].find("Can't find card with id: 42"), std::string::npos);
}

TEST_F(CardControllerTest, OfTwoWindowsInOneStepTheShorterResumesTheModel) {
    Deal(eCardPlace::FIELD, 1);
    Events().OnPreWildMoveToUsedTalon.Raise(Snapshot(1));
    Events().OnCardTurnOver.Raise(Snapshot(1), false);
    // Both events come before any frame runs. The count of about 3 shows that overlapping windows
    // are neither added up nor stretched to the longer one.
    EXPECT_NEAR(FramesLocked(), 3, 1);
}

TEST_F(CardControllerTest, TheLevelLostRoutineSendsTheCardsOffAndEndsASecondLater) {
    const auto card = Deal(eCardPlace::FIELD, 1);
    const RoutineHandle lose = _controller->StartRoutine(_controller->PlayLevelLose());
    // No frame has run since StartRoutine, so the routine must send the cards off before its first
    // wait.
    EXPECT_EQ(card->played.back(), "LevelLose");
    RunSeconds(0.9f);
    EXPECT_TRUE(lose.IsRunning());
    RunSeconds(0.2f);
    EXPECT_FALSE(lose.IsRunning());
}

TEST_F(CardControllerTest, WildCardsLineUpAcrossTheMiddleThenDropUnderTheCardsThatCoverThem) {
    const auto cover = Deal(eCardPlace::FIELD, 1, {0, 0, 0});
    Events().OnUseBoostWildCardsStart.Raise();
    for (int i = 0; i < 3; ++i) {
        Events().OnFlyBoostWildCardOnTheField.Raise(Snapshot(10 + i, eCard::WILD),
                                                    model::CardPos(-200.0f + 200.0f * static_cast<float>(i), 0, 0), 0);
    }
    for (int i = 0; i < 3; ++i) {
        // While they wait, the cards stand at x = -350, 0 and 350 on the centre line, not at the
        // model's -200, 0 and 200. Those positions count only once the boost has ended.
        EXPECT_EQ(_factory->Made(10 + i)->Pos(), Vec2(-350.0f + 350.0f * static_cast<float>(i), 0));
    }
    RunSeconds(0.2f);  // The arrivals' windows are over before the model goes on to the boost's end.
    Events().OnUseBoostWildCardsEnd.Raise();
    RunSeconds(1.9f);
    EXPECT_TRUE(_model->IsLocked());
    RunSeconds(0.2f);
    EXPECT_FALSE(_model->IsLocked());
    for (int i = 0; i < 3; ++i) {
        const auto wild = _factory->Made(10 + i);
        EXPECT_EQ(wild->Place(), eCardPlace::FIELD);
        // Now the model's positions apply, and y = 40 because the cards have become part of the
        // raised field.
        EXPECT_EQ(wild->Pos(), Vec2(-200.0f + 200.0f * static_cast<float>(i), 40));
        EXPECT_LT(wild->SortingOrder(), cover->SortingOrder());
    }
}

TEST_F(CardControllerTest, AWildBoostThatPlacedNoCardStillReleasesTheModelAfterTwoSeconds) {
    Events().OnUseBoostWildCardsStart.Raise();
    // There is no flight here whose end could free the model, so the release after two seconds
    // must not depend on a card having been placed.
    Events().OnUseBoostWildCardsEnd.Raise();
    RunSeconds(1.9f);
    EXPECT_TRUE(_model->IsLocked());
    RunSeconds(0.2f);
    EXPECT_FALSE(_model->IsLocked());
}

TEST_F(CardControllerTest, AFieldCardDealtOutsideTheVisibleAreaBarelyHoldsTheModel) {
    Events().OnCardCreate.Raise(eCardPlace::FIELD, Snapshot(1), std::optional(model::CardPos(0, 0, 0)), false);
    // The two events differ, apart from the id, only in the last flag: false costs a single frame,
    // true the usual window of about 3.
    EXPECT_EQ(FramesLocked(), 1);
    Events().OnCardCreate.Raise(eCardPlace::FIELD, Snapshot(2), std::optional(model::CardPos(0, 0, 0)), true);
    EXPECT_NEAR(FramesLocked(), 3, 1);
    EXPECT_EQ(_factory->Made(2)->played, std::vector<std::string>{"CreationField"});
    RunSeconds(0.6f);
    EXPECT_EQ(_factory->Made(2)->Pos(), Vec2(0, 40));
    EXPECT_FLOAT_EQ(_factory->Made(2)->Scale(), 0.774f);
}

TEST_F(CardControllerTest, TheTableMovesUnderTheVisibleAreaByTheLevelsMode) {
    const auto ladders = std::make_shared<test::FakeLadderIndicator>();
    DI::Bind<ILadderIndicator>(ladders);
    Transform& field = _field->GetTransform();
    const Vec2 start = field.LocalPosition();

    Events().OnVisibleAreaInit.Raise(level::eLevelMode::NORMAL);
    // In NORMAL mode the 500 is ignored altogether: no lock, and the table has not moved a second
    // later.
    Events().OnMoveVisibleArea.Raise(false, false, 500, 0);
    EXPECT_FALSE(_model->IsLocked());
    RunSeconds(1);
    EXPECT_EQ(field.LocalPosition(), start);

    // Scrolling: the first move only sets the origin, later ones slide in 0.5 s.
    Events().OnVisibleAreaInit.Raise(level::eLevelMode::SCROLLING_TO_RIGHT);
    Events().OnMoveVisibleArea.Raise(false, false, 100, 0);
    // The model is held for 30 frames (0.5 s) even though the first move only records 100 as the
    // origin and the table stays put.
    EXPECT_NEAR(FramesLocked(), 30, 1);
    EXPECT_EQ(field.LocalPosition(), start);
    Events().OnMoveVisibleArea.Raise(false, true, 400, 0);
    EXPECT_NEAR(FramesLocked(), 30, 1);
    // The shift is measured from the recorded origin and runs against the area: 400 - 100 = 300 to
    // the left.
    EXPECT_EQ(field.LocalPosition(), start - Vec2(300, 0));

    // A virtual table waits for the ladder count to fade, then climbs for 1.5 s, or jumps when fast.
    Events().OnVisibleAreaInit.Raise(level::eLevelMode::VIRTUAL_TABLE);
    Events().OnMoveVisibleArea.Raise(false, false, 0, 1000);
    // The climb of 1.5 s takes 90 of the 105 frames, which leaves 15 for the fade. A fast move
    // keeps just those 15, as the next count shows.
    EXPECT_NEAR(FramesLocked(), 105, 1);
    // Here the first move counts in full, with no origin taken from it. Only y follows the area; x
    // keeps the -300 left over from scrolling, although the event passes 0.
    EXPECT_EQ(field.LocalPosition(), start - Vec2(300, 1000));
    Events().OnMoveVisibleArea.Raise(true, false, 0, 0);
    EXPECT_NEAR(FramesLocked(), 15, 1);
    EXPECT_EQ(field.LocalPosition(), start - Vec2(300, 0));
}

}  // namespace
}  // namespace ottra::game
