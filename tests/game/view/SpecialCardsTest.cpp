/*
 * Plays the table's special cards by raising the model's events on the real table layout and
 * watching the test cards that stand in for the drawn ones. Each test deals its cards, raises an
 * event, then lets time pass and checks two things: how long the model stays locked, and when
 * cards leave the field or are destroyed. The fake dove plate and ladder count are bound for the
 * controller to use. The time checks follow from 60 frames to a second.
 */
#include <gtest/gtest.h>

#include "TableTestKit.h"
#include "core/DI.h"
#include "model/tripeaks/Snapshots.h"

namespace ottra::game {
namespace {

using model::eCard;
using model::eCardPlace;
using Model = model::ModelTriPeaks;
using test::Snapshot;

class SpecialCardsTest : public test::TableSceneTest {
protected:
    // The base constructor has already built the table and run its first frames by now, so the
    // table sees these two services only when it asks for them later. The members below are
    // initialised before this body and are not null here.
    SpecialCardsTest() {
        DI::Bind<IDoveStatus>(_doveStatus);
        DI::Bind<ILadderIndicator>(_ladders);
    }

    std::shared_ptr<test::FakeDoveStatus> _doveStatus = std::make_shared<test::FakeDoveStatus>();
    std::shared_ptr<test::FakeLadderIndicator> _ladders = std::make_shared<test::FakeLadderIndicator>();
};

TEST_F(SpecialCardsTest, OnlyTheClewThatCompletesTheCatHoldsTheModelUntilItLandsAndThenTheCatLeaves) {
    const auto cat = Deal(eCardPlace::FIELD, 1, {0, 0, 0}, eCard::CAT);
    for (int id = 2; id <= 3; ++id) {
        Deal(eCardPlace::FIELD, id, {200.0f * static_cast<float>(id), 0, 0});
        Events().OnCatClewShow.Raise(std::make_shared<Model::BSCatClewView>(100 + id, Snapshot(id), 1));
    }

    // The two cat views differ only in the fourth argument, 1 here and 0 in the next raise. With 1
    // the clew's flight leaves the model free; with 0 it locks.
    Events().OnCatClewMoveToCat.Raise(std::make_shared<Model::BSCatClewView>(102, Snapshot(2), 1),
                                      std::make_shared<Model::CatCardView>(1, false, 1, 1, 2));
    EXPECT_FALSE(_model->IsLocked());
    EXPECT_EQ(cat->clewsWanted, 1);

    Events().OnCatClewMoveToCat.Raise(std::make_shared<Model::BSCatClewView>(103, Snapshot(3), 1),
                                      std::make_shared<Model::CatCardView>(1, false, 1, 0, 2));
    // Two seconds change nothing, because the lock waits for the flight's callback and not for a
    // time. TestCard keeps that callback until LandClews runs it.
    RunSeconds(2);
    EXPECT_TRUE(_model->IsLocked());
    cat->LandClews();
    EXPECT_FALSE(_model->IsLocked());

    const int before = _field->CardsCount();
    Events().OnCatGoesAway.Raise(std::make_shared<Model::CatCardView>(1, false, 1, 0, 2));
    // The field forgets the cat at once, while its object lives on for about 60 frames, one
    // second, to play its leaving.
    EXPECT_EQ(_field->CardsCount(), before - 1);
    EXPECT_EQ(cat->played.back(), "Leave");
    EXPECT_NEAR(FramesLocked(), 60, 1);
    // One more frame passes before the Ref is expected to read null.
    RunFrames();
    EXPECT_FALSE(cat);
}

TEST_F(SpecialCardsTest, AnOpenedLockAndItsAreaLeaveTheFieldAtOnceAndGoWhenTheAreaHasFaded) {
    const auto lock = Deal(eCardPlace::FIELD, 5, {0, 0, 0}, eCard::LOCK);
    const auto area = Deal(eCardPlace::FIELD, 6, {0, -100, 0}, eCard::LOCKED_AREA);
    Deal(eCardPlace::FIELD, 7, {300, 0, 0});
    const auto lockView = std::make_shared<Model::LockView>(5, std::make_shared<std::vector<model::ILockPart>>(1));

    Events().OnUseCardOnLock.Raise(Snapshot(7), lockView, 0);
    // Measuring the lock also plays the flight, some 30 frames or half a second, so the checks
    // below see card 7 already at its goal. Part 0 lies at the lock's own position, and the card
    // shrinks to 0.774 * 0.75 = 0.5805.
    EXPECT_NEAR(FramesLocked(), 30, 1);
    EXPECT_EQ(_factory->Made(7)->Pos(), lock->GetPartPos(0));
    EXPECT_FLOAT_EQ(_factory->Made(7)->Scale(), 0.774f * 0.75f);
    EXPECT_EQ(lock->played.back(), "RemovePart 0");

    Events().OnLockRemoved.Raise(lockView, std::make_shared<Model::LockedAreaView>(6, 400, 300));
    EXPECT_FALSE(_field->FindCardsById(5));
    EXPECT_FALSE(_field->FindCardsById(6));
    EXPECT_EQ(area->played.back(), "Leave");
    // Both ids are already gone from the field, yet the objects must live until the fade of about
    // half a second ends.
    EXPECT_TRUE(lock);
    EXPECT_NEAR(FramesLocked(), 30, 1);
    RunFrames();
    EXPECT_FALSE(lock);
    EXPECT_FALSE(area);
}

TEST_F(SpecialCardsTest, TheCardThatMovesFliesOntoTheOtherAndTheModelWaitsForTheDoveToLand) {
    // `staying` is the id of the card that does not move: with true the dove flies to letter 11,
    // with false the letter flies to dove 10. The meeting point is read before the event, while
    // that card is still at its dealt place.
    struct Case {
        bool isMoveDoveOnLetter;
        int staying;
    };
    // The second round deals ids 10 and 11 again, which works because the first pair has been
    // destroyed and Made returns the newest card of an id.
    for (const Case test : {Case{true, 11}, Case{false, 10}}) {
        const auto dove = Deal(eCardPlace::FIELD, 10, {-300, 0, 0}, eCard::DOVE);
        const auto letter = Deal(eCardPlace::FIELD, 11, {300, 0, 0}, eCard::LETTER);
        const Vec2 meeting = _factory->Made(test.staying)->Pos();
        Events().OnDoveCooperateWithLetter.Raise(std::make_shared<Model::DoveCardView>(10, false),
                                                 std::make_shared<Model::LetterCardView>(11, false),
                                                 test.isMoveDoveOnLetter);
        RunSeconds(0.9f);
        EXPECT_TRUE(_model->IsLocked());
        EXPECT_EQ(dove->Pos(), meeting) << test.isMoveDoveOnLetter;
        EXPECT_EQ(letter->Pos(), meeting) << test.isMoveDoveOnLetter;
        // The steps add up: at 0.9 s both cards are together, at 1.3 s they are gone but the model
        // is locked, and at 2.0 s it is free.
        RunSeconds(0.4f);
        EXPECT_TRUE(_model->IsLocked());  // The dove flying in from its plate is still on its way.
        EXPECT_FALSE(dove);
        EXPECT_FALSE(letter);
        RunSeconds(0.7f);
        EXPECT_FALSE(_model->IsLocked());
    }
}

TEST_F(SpecialCardsTest, ABlowHoldsTheModelUntilTheLastShoveAndABombWithoutAViewHoldsNothing) {
    const auto card = Deal(eCardPlace::FIELD, 1, {0, 0, 0});
    const auto bomb = std::make_shared<Model::BSBombView>(50, Snapshot(1), 3);
    Events().OnBombShow.Raise(bomb);
    Events().OnBombUpdate.Raise(std::make_shared<Model::BSBombView>(50, Snapshot(1), 2));
    const auto view = card->TryGetBloodsucker(50).As<test::TestBloodsucker>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->stepsShown, 2);

    Events().OnBombBlow.Raise(bomb);
    // The test bomb bursts at once, so the whole lock is the shove: 0.15 s at 60 frames a second
    // is 9 frames.
    EXPECT_NEAR(FramesLocked(), 9, 1);  // The one card's shove takes 0.15 s.

    Events().OnBombDestroy.Raise(bomb);
    EXPECT_FALSE(card->TryGetBloodsucker(50));
    // The card no longer has view 50, so no explosion will call back. A lock taken here would have
    // nothing to release it.
    Events().OnBombBlow.Raise(bomb);
    EXPECT_FALSE(_model->IsLocked());
}

TEST_F(SpecialCardsTest, TheLadderCountShowsOnlyOnAVirtualTable) {
    // The fake starts at -1, so finding -1 after the update shows that the count was not passed on
    // at all, rather than passed as zero.
    for (const auto mode : {level::eLevelMode::NORMAL, level::eLevelMode::SCROLLING_TO_RIGHT}) {
        Events().OnVisibleAreaInit.Raise(mode);
        Events().OnUpdateLaddersCountInVisibleArea.Raise(2);
        EXPECT_EQ(_ladders->shownCount, -1);
    }
    Events().OnVisibleAreaInit.Raise(level::eLevelMode::VIRTUAL_TABLE);
    Events().OnUpdateLaddersCountInVisibleArea.Raise(2);
    EXPECT_EQ(_ladders->shownCount, 2);
}

}  // namespace
}  // namespace ottra::game
