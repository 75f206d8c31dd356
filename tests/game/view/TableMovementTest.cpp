/*
 * Tests how the table moves and what accompanies the scrolling: the field's slide, the hints that
 * fade, the finish tape and the background shade. Small layouts are built from text, each with
 * just the components needed, and the values are read part way through an animation as well as at
 * its end. The shade test is plain arithmetic and needs no scene.
 */
#include <gtest/gtest.h>

#include "TableTestKit.h"
#include "app/Components.h"
#include "core/DI.h"
#include "game/view/places/Field.h"
#include "game/view/table/BackgroundGradient.h"
#include "game/view/table/FadeArea.h"
#include "game/view/table/MoveTable.h"
#include "game/view/table/ScrollTable.h"
#include "support/EngineTest.h"

namespace ottra::game {
namespace {

class TableMovementTest : public ottra::test::EngineTest {
protected:
    // The components have to be registered before Build can turn tags such as MoveTable into
    // objects.
    TableMovementTest() : EngineTest(app::RegisterComponents) {}
};

TEST_F(TableMovementTest, TheFieldSlidesByTheAreasMoveSinceInitAndANewMoveStartsFromWhereItIs) {
    SceneObject& root = Build(R"(<object><MoveTable field="@Field"/><object name="Field"/></object>)");
    RunFrames();
    auto table = root.GetComponent<MoveTable>();
    Transform& field = root.FindChild("Field")->GetTransform();
    EXPECT_FALSE(table->IsInit());
    // The area's place at Init is the zero point, and the field moves by the difference: an area
    // at 60 after a start at 100 puts the field at 60 - 100 = -40.
    table->Init(100, 0);
    EXPECT_TRUE(table->IsInit());
    table->Move(60, 0, 0.5f);
    RunSeconds(0.25f);
    const float halfway = field.LocalPosition().x;
    // Half of the 0.5 s gives half of -40. One frame moves the field about 1.3, so the tolerance
    // of 1.5 allows for being one frame off.
    EXPECT_NEAR(halfway, -20, 1.5f);
    table->Move(100, 0, 0.5f);  // Back to the start: from where the field is now.
    RunSeconds(0.25f);
    // The new move covers from about -20 to 0 in its own 0.5 s, so half way it is near -10.
    // Starting from the old goal of -40 would give -20 instead.
    EXPECT_NEAR(field.LocalPosition().x, halfway / 2, 1.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(field.LocalPosition(), Vec2(0, 0));
}

TEST_F(TableMovementTest, ScrollHintsShowOnTheFirstUpdateAndFadeOnceTheTableCanScrollNoMore) {
    SceneObject& root = Build(R"(<object>
        <ScrollTable arrows="@Arrows:FadeArea" path="@Path:FadeArea" finishTape="@Tape:FinishTape" field="@Field"/>
        <object name="Field"><Field/></object>
        <object name="Tape"><SpriteRenderer sprite="FinishTape"/><FinishTape sprite="@Tape:SpriteRenderer"/></object>
        <object name="Arrows"><FadeArea sprites="@Arrow:SpriteRenderer"/>
          <object name="Arrow"><SpriteRenderer sprite="ScrollArrow"/></object></object>
        <object name="Path" active="false"><FadeArea sprites="@Line:SpriteRenderer"/>
          <object name="Line"><SpriteRenderer sprite="ScrollPath"/></object></object>
      </object>)");
    RunFrames();
    auto field = root.FindChild("Field")->GetComponent<Field>();
    // The tape finds its card through the bound IField, so the field must be bound before
    // UpdateState.
    DI::Bind<IField>(Ref<IField>(field));
    SceneObject& cards = SceneObject::Create("Cards");
    // The forced x of 500 is what the tape's position below is counted from: 500 + 256 = 756.
    field->SetForcedCardPos(1, {500, 0}, 0);
    field->Inserting(&test::MakeCard(1, model::eCard::NORMAL, cards));
    auto scroll = root.GetComponent<ScrollTable>();
    SceneObject& tape = *root.FindDescendant("Tape");
    auto arrows = root.FindChild("Arrows")->GetComponent<FadeArea>();
    SceneObject& path = *root.FindChild("Path");
    EXPECT_FLOAT_EQ(arrows->Alpha(), 0);

    // The first update treats the hints differently: the arrows are opaque at once, while the path
    // is switched on and fades in over the given 0.5 s.
    scroll->UpdateState(true, 0.5f);
    EXPECT_TRUE(tape.IsActiveSelf());
    EXPECT_FLOAT_EQ(tape.GetTransform().Position().x, 500 + 256);
    EXPECT_FLOAT_EQ(arrows->Alpha(), 1);
    EXPECT_TRUE(path.IsActiveSelf());
    RunSeconds(0.25f);
    const auto line = path.GetComponent<FadeArea>();
    // The wide bounds only prove that the fade is under way at its middle.
    EXPECT_GT(line->Alpha(), 0.2f);
    EXPECT_LT(line->Alpha(), 0.8f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(line->Alpha(), 1);
    EXPECT_FLOAT_EQ(arrows->Alpha(), 1);

    scroll->UpdateState(false, 0.5f);
    RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(arrows->Alpha(), 0);
    EXPECT_FLOAT_EQ(line->Alpha(), 0);
    // The fixture does not clear bindings by itself; without this the bound field would carry over
    // into later tests.
    DI::UnBindAll();
}

TEST_F(TableMovementTest, AnEmptyFadeAreaReadsTransparentAndFadesNothing) {
    auto area = Build("<object><FadeArea/></object>").GetComponent<FadeArea>();
    area->FadeTo(1, 0.2f);
    RunSeconds(0.3f);
    // With no sprites there is no alpha to read, so it stays 0 even after a fade to 1.
    EXPECT_FLOAT_EQ(area->Alpha(), 0);
}

TEST(BackgroundGradientTest, TheShadeFollowsTheScreensAspectBetweenFourByThreeAndTheWidestPhone) {
    struct Case {
        float aspect;
        float coef;
        float x;
        float width;
    };
    // The coefficient falls in a straight line from 1 at 4:3 to 0 at 2.1653 and is clamped
    // outside. For 16:9 it is (2.1653 - 1.7778) / (2.1653 - 1.3333) = 0.4658. The other two follow
    // from it: x = 896 + 255 * 0.4658 = 1014.8 and width = 0.875 + 0.125 * 0.4658 = 0.9332.
    const Case cases[] = {
        {1.0f, 1, 1151, 1},  // Narrower than 4:3 counts as 4:3.
        {4.0f / 3.0f, 1, 1151, 1},    {16.0f / 9.0f, 0.4658f, 1014.8f, 0.9332f},
        {2.1653333f, 0, 896, 0.875f}, {3.0f, 0, 896, 0.875f},
    };
    for (const Case& test : cases) {
        const float coef = BackgroundGradient::SquareCoef(test.aspect);
        EXPECT_NEAR(coef, test.coef, 0.0001f) << test.aspect;
        EXPECT_NEAR(BackgroundGradient::LocalX(coef), test.x, 0.1f) << test.aspect;
        EXPECT_NEAR(BackgroundGradient::Width(coef), test.width, 0.0001f) << test.aspect;
    }
}

}  // namespace
}  // namespace ottra::game
