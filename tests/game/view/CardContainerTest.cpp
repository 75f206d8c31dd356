/*
 * Drives the containers that carry cards while they move: real layouts or small inline ones are
 * instantiated, fake cards are put under them, and time is advanced by frames or seconds. A test
 * creates a container, lets it run a few frames, hands it cards through Init, starts a move and
 * then looks at poses, layers, parents and callbacks. Callbacks set local flags captured by
 * reference, so each check before the deadline is paired with one after it. Cards start under a
 * common parent, which is where a container must return them when it is destroyed.
 */
#include <gtest/gtest.h>

#include "TableTestKit.h"
#include "app/Components.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "game/view/containers/CardContainerKinds.h"
#include "game/view/containers/CardContainerSpare.h"
#include "support/EngineTest.h"

namespace ottra::game {
namespace {

using model::eCard;
using test::MakeCard;
using test::TestCard;

class CardContainerTest : public ottra::test::EngineTest {
protected:
    CardContainerTest() : EngineTest(app::RegisterComponents) {}

    // Frames run before the container is returned, so a test calls Init on one that has already
    // had its first updates.
    template <class Container>
    Ref<Container> Make(std::string_view layout) {
        auto container = Instantiate<Container>("game/table/" + std::string(layout));
        RunFrames();
        return container;
    }

    TestCard& Card(int id, Vec2 at = {}) {
        TestCard& card = MakeCard(id, eCard::NORMAL, _cards);
        card.SetPos(at);
        return card;
    }

    // Common parent of the cards from Card(). Tests compare against it to see that a released card
    // went back to where it was taken from.
    SceneObject& _cards = SceneObject::Create("Cards");
};

TEST_F(CardContainerTest, HeldCardsAreDrawnOnTopInStepsOfTenAndComeBackToTheirSourceWhenDestroyed) {
    struct Case {
        const char* layout;
        int thirdCardOrder;
    };
    // The third card stands two steps of ten above the first, so 30020 means a first card at
    // 30000, and 29820 one at 29800.
    const Case cases[] = {{"CardContainerMove", 30020}, {"CardContainerAddToTalon", 29820}};
    int id = 0;
    for (const Case& test : cases) {
        auto container = Make<CardContainer>(test.layout);
        std::vector<Ref<view::ICard>> cards;
        for (int i = 0; i < 3; ++i) {
            cards.emplace_back(&Card(id++, Vec2(10.0f * static_cast<float>(i), 0)));
        }
        container->Init(cards, true);
        auto& third = dynamic_cast<TestCard&>(*cards[2]);
        EXPECT_EQ(third.SortingOrder(), test.thirdCardOrder) << test.layout;
        EXPECT_EQ(third.layer, "main_top");
        EXPECT_FALSE(third.DragBehaviour());
        // Taking cards over must not shift anything: the container stays at the origin and the
        // third card keeps x = 2 * 10 = 20, both now and after Destroy.
        EXPECT_EQ(container->Pos(), Vec2(0, 0));
        EXPECT_EQ(third.Pos(), Vec2(20, 0));

        EXPECT_EQ(container->Destroy().size(), 3U);
        EXPECT_EQ(third.Object().Parent(), &_cards);
        EXPECT_EQ(third.layer, "Default");
        EXPECT_EQ(third.Pos(), Vec2(20, 0));
    }
}

TEST_F(CardContainerTest, ADestroyedContainerGivesBackOnlyTheCardsStillUnderIt) {
    auto first = Make<CardContainerWait>("CardContainerWait");
    auto second = Make<CardContainerWait>("CardContainerWait");
    TestCard& takenOver = Card(1);
    TestCard& gone = Card(2);
    TestCard& kept = Card(3);
    first->Init({&takenOver, &gone, &kept}, false);
    bool isCalledBack = false;
    first->Wait(0.5f, [&isCalledBack] { isCalledBack = true; });

    second->Init(&takenOver, false);  // A quick undo flies the card on in a new container.
    gone.Destroy();
    // Three cards went in, but one now hangs under the second container and one is destroyed, so
    // only the third is given back. Returning the first as well would pull it out of its new
    // flight.
    const auto given = first->Destroy();
    ASSERT_EQ(given.size(), 1U);
    EXPECT_EQ(given[0], Ref<view::ICard>(&kept));
    EXPECT_EQ(takenOver.Object().Parent(), &second->Object());
    EXPECT_EQ(takenOver.layer, "main_top");
    // One second is well past the 0.5 s wait, so a callback that outlived its container would have
    // fired by now.
    RunSeconds(1);
    EXPECT_FALSE(isCalledBack);
}

TEST_F(CardContainerTest, AMoveWithOnlyAPositionNeitherTurnsNorScalesAndCallsBackOnTime) {
    auto container = Make<CardContainerMove>("CardContainerMove");
    TestCard& card = Card(1, {100, 0});
    card.SetRot(30);
    card.SetScale(0.5f);
    container->Init(&card, true);
    bool isCalledBack = false;
    // Only Pos is filled in. The container must end at rotation 30 and scale 0.5, the values the
    // card had before Init, so the unset parts of a pose leave the current ones alone.
    container->MoveTo({.Pos = Vec2(300, 200)}, 0.5f, [&isCalledBack] { isCalledBack = true; });
    RunSeconds(0.4f);
    EXPECT_FALSE(isCalledBack);
    RunSeconds(0.15f);
    EXPECT_TRUE(isCalledBack);
    EXPECT_EQ(container->Pos(), Vec2(300, 200));
    EXPECT_FLOAT_EQ(container->Rot(), 30);
    EXPECT_FLOAT_EQ(container->Scale(), 0.5f);
    EXPECT_EQ(card.Pos(), Vec2(300, 200));
}

TEST_F(CardContainerTest, APulseSwellsForAFifthOfItsTimeAndSettlesBeforeCallingBack) {
    auto container = Make<CardContainerAddToTalon>("CardContainerAddToTalon");
    container->Init(&Card(1), false);
    bool isCalledBack = false;
    container->PlayPulse(1.0f, [&isCalledBack] { isCalledBack = true; });
    // A fifth of the 1 s pulse is 0.2 s, where the scale peaks near 1.1. At 0.9 s the callback
    // must still be pending; at 1.05 s it has fired and the scale is exactly 1 again.
    RunSeconds(0.2f);
    EXPECT_NEAR(container->Scale(), 1.1f, 0.01f);
    RunSeconds(0.7f);
    EXPECT_FALSE(isCalledBack);
    RunSeconds(0.15f);
    EXPECT_TRUE(isCalledBack);
    EXPECT_FLOAT_EQ(container->Scale(), 1.0f);
}

TEST_F(CardContainerTest, ASpentCardFliesOffToAMarkerOnItsOwnSide) {
    // Each side has a single marker, so the target is known however a marker is picked from the
    // list.
    ProvideLayout("Leaves", R"(<object>
        <CardContainerDestroyLeaves leftMarkers="@Left/*" rightMarkers="@Right/*"/>
        <object name="Left"><object name="Only" at="-900 100"/></object>
        <object name="Right"><object name="Only" at="900 100"/></object>
      </object>)");
    ProvideLayout("Bare", R"(<object><CardContainerDestroyLeaves/></object>)");
    struct Case {
        const char* layout;
        float x;
        Vec2 target;
    };
    // The sign of x picks the side, and 0 counts as right: -5 goes to (-900, 100) and 0 to (900,
    // 100). With no markers set, the card flies to the origin, even from x = 40.
    const Case cases[] = {{"Leaves", -5, {-900, 100}}, {"Leaves", 0, {900, 100}}, {"Bare", 40, {0, 0}}};
    int id = 0;
    for (const Case& test : cases) {
        auto container = Instantiate<CardContainerDestroyLeaves>(test.layout);
        RunFrames();
        TestCard& card = Card(id++, {test.x, 0});
        container->Init(&card, false);
        container->PlayFromField({});
        RunSeconds(1.1f);
        EXPECT_EQ(card.Pos(), test.target) << test.x;
        EXPECT_EQ(card.played, std::vector<std::string>{"JumpRight"});
    }
}

TEST_F(CardContainerTest, AHintLiftsItsCardsAboveItsBackingAndANewMoveDropsTheOldCallback) {
    SceneObject& root = Build(R"(<object><CardContainerMoveHint spriteRenderer="@Back:SpriteRenderer"/>
        <object name="Back"><SpriteRenderer sprite="CardSlot"/></object></object>)");
    RunFrames();
    auto hint = root.GetComponent<CardContainerMoveHint>();
    hint->SetSortIndex(1);
    TestCard& card = Card(1);
    hint->Init(&card, false);
    EXPECT_EQ(card.SortingOrder(), 60000);
    EXPECT_EQ(root.FindChild("Back")->GetComponent<SpriteRenderer>()->SortingOrder(), 59999);

    bool isOutCalledBack = false;
    bool isBackCalledBack = false;
    hint->MoveTo({0, 200}, 0.5f, [&isOutCalledBack] { isOutCalledBack = true; });
    RunSeconds(0.25f);
    // The way out is only half done at 0.25 s. By 0.75 s both moves would have ended, so a flag
    // still false shows that the second MoveTo replaced the first callback and did not merely
    // delay it.
    hint->MoveToSource(0.25f, [&isBackCalledBack] { isBackCalledBack = true; });
    RunSeconds(0.5f);
    EXPECT_FALSE(isOutCalledBack);
    EXPECT_TRUE(isBackCalledBack);
    EXPECT_EQ(card.Pos(), Vec2(0, 0));
}

TEST_F(CardContainerTest, AShuffleSpreadsTheOpenCardsAndBringsEveryCardBackFaceUp) {
    auto shuffle = Build("<object><CardContainerShaffle/></object>").GetComponent<CardContainerShaffle>();
    RunFrames();
    TestCard& first = Card(1, {-100, 0});
    TestCard& second = Card(2, {100, 0});
    shuffle->Init({&first, &second}, false);
    // The first card goes to the given point and the next one a step further: (0, -300) + (50, 0)
    // = (50, -300).
    shuffle->MoveOpenDown({0, -300}, {50, 0}, 0.5f);
    RunSeconds(0.55f);
    EXPECT_EQ(first.Pos(), Vec2(0, -300));
    EXPECT_EQ(second.Pos(), Vec2(50, -300));
    shuffle->OpenToSource(0.5f);
    RunSeconds(0.55f);
    EXPECT_EQ(first.Pos(), Vec2(-100, 0));
    EXPECT_EQ(second.Pos(), Vec2(100, 0));
    // The whole list is compared, so turning face up twice, or playing something during the
    // spread, would fail here.
    EXPECT_EQ(second.played, std::vector<std::string>{"ToFront"});
}

}  // namespace
}  // namespace ottra::game
