/*
 * Runs the tutorial overlay in a small scene and reads what its player made of each request. The
 * fixture builds the scene from markup and finds the TutorialPlayer in it. A test then asks the
 * player for elements, moves time on with RunFrames or RunSeconds, and reads alpha, transform or
 * sprite from the components behind the returned IElement. Time passes only through those calls,
 * so each expectation depends on the seconds run before it. The mesh test at the end needs no
 * scene and calls HoleImage directly.
 */
#include <gtest/gtest.h>

#include "app/Components.h"
#include "engine/layout/CanvasGroup.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "tutorial/ITutorialMarkerQMButton.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/player/BackArea.h"
#include "tutorial/player/HoleImage.h"
#include "tutorial/player/LockArea.h"
#include "tutorial/player/TutorialPlayer.h"
#include "ui/InputLock.h"
#include "ui/buttons/QMButton.h"

namespace ottra::tutorial {
namespace {

// Has to equal the scale of the Field object in the fixture's markup, which is written there
// separately.
constexpr float FIELD_SCALE = 0.8f;

/// A marked button that a test moves by hand.
class Marker final : public ITutorialMarkerQMButton, public Lifetime {
public:
    Vec2 Pos() const override { return pos; }
    std::shared_ptr<IButtonScaler> CreateScaler() override { return nullptr; }
    void SimulateClick() override {}

    // Written between frames to play a button that moves; whatever follows the marker reads it
    // through Pos().
    Vec2 pos;
};

/// Records what the lock area asks of the marked button's scale.
class Scaler final : public IButtonScaler {
public:
    float Scale() const override { return scale; }
    void SetScale(float value) override { scale = value; }
    // Only sets a flag, so that a test holding its own shared pointer can still ask afterwards
    // whether the scale was given back.
    void Destroy() override { isDestroyed = true; }

    float scale = 1;
    bool isDestroyed = false;
};

/// A lesson with nothing of its own, to run the shared routines on an overlay.
class Lesson final : public TutorialStage {
public:
    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_9_COMBO; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::LEVEL}; }
    using TutorialStage::LockedWait;
    using TutorialStage::TapToClose;

private:
    bool IsOwnActiveCondition() const override { return true; }
    void OnInit() override {}
    void OnDestroy() override {}
    void OnShow(Ref<ITutorialPlayer> /*player*/) override {}
    void OnHide() override {}
};

/// The game's overlay layout on a canvas of its own, with a field reference scaled by 0.8.
class OverlayTest : public test::EngineTest {
protected:
    // The player's game reference points at Field, which is where elements placed with
    // eScalePlace::FIELD get their factor of 0.8. Elements placed with FREE keep a factor of 1.
    OverlayTest() : EngineTest(app::RegisterComponents) {
        Build(R"(<object from="kit/Services"/>)");
        SceneObject& root = Build(R"(
            <object>
              <object name="Field" scale="0.8"/>
              <object name="Canvas" from="kit/Canvas">
                <object name="Player" from="tutorial/TutorialPlayer"><TutorialPlayer game="@/Field"/></object>
              </object>
            </object>)");
        _player = SceneObject::Find("Player")->GetComponent<TutorialPlayer>();
        (void)root;
        RunFrames();
    }

    float OverlayAlpha() const { return _player->Alpha(); }
    static float AlphaOf(const Ref<IElement>& element) {
        // IElement is cast to the component behind it to reach the CanvasGroup. The result is used
        // unchecked, so the element must carry a CanvasGroup on its own object.
        return element.As<Component>()->GetComponent<CanvasGroup>()->Alpha();
    }
    static Transform& TransformOf(const Ref<IElement>& element) { return element.As<Component>()->GetTransform(); }
    static SceneObject& ObjectOf(const Ref<IElement>& element) { return element.As<Component>()->Object(); }

    Ref<TutorialPlayer> _player;
};

TEST_F(OverlayTest, StartsInvisibleFadesInAndAHideDuringTheFadeInGoesBackFromWhereItIs) {
    EXPECT_EQ(OverlayAlpha(), 0);
    _player->Show();
    RunSeconds(0.125f);
    const float reached = OverlayAlpha();
    // Half the alpha after an eighth of a second means that a whole fade takes about a quarter of
    // a second.
    EXPECT_NEAR(reached, 0.5f, 0.1f);
    _player->Hide();
    RunSeconds(0.125f);
    // The fade out starts from the alpha reached and takes its full time from there: from 0.5 it
    // is near 0.25 after half the time. A fade at constant speed would already be at 0, and one
    // that started from 1 would be near 0.5.
    EXPECT_NEAR(OverlayAlpha(), reached / 2, 0.1f);
    // Together with the step before this makes 0.275 s, just past the whole fade, so the alpha can
    // be compared with 0 exactly.
    RunSeconds(0.15f);
    EXPECT_EQ(OverlayAlpha(), 0);
    _player->Show();
    RunSeconds(0.3f);
    EXPECT_EQ(OverlayAlpha(), 1);
}

TEST_F(OverlayTest, ADarkAreaWithoutAPositionIsFilledAndWithOneHasItsHoleThere) {
    const Ref<IElement> filled = _player->CreateBlackArea(std::nullopt, eScalePlace::FREE);
    const Ref<IElement> holed = _player->CreateBlackArea(Vec2(300, -120), eScalePlace::FREE);
    // The two kinds of area differ in the sprite they draw, so its name tells which one was made.
    const auto spriteOf = [](const Ref<IElement>& area) {
        return area.As<Component>()->GetComponent<HoleImage>()->GetSprite()->name;
    };
    EXPECT_EQ(spriteOf(filled), "TutorialShade");
    EXPECT_EQ(spriteOf(holed), "TutorialHole");
    EXPECT_EQ(TransformOf(holed).Position(), Vec2(300, -120));
}

TEST_F(OverlayTest, AnElementIsSizedAndPlacedByTheFactorOfItsPlaceAndAMirroredHandStaysMirrored) {
    const Ref<IElement> hand =
        _player->CreateAnimatedHand(Vec2(100, 50), AnimatedHand::eState::LEFT, eScalePlace::FIELD);
    // The mirroring is a negative x scale. The factor must multiply it and keep the sign, giving
    // (-0.8, 0.8); setting the factor plainly would turn the hand round.
    EXPECT_EQ(TransformOf(hand).LocalScale(), Vec2(-FIELD_SCALE, FIELD_SCALE));
    // The position takes the same factor as the size: (100, 50) becomes (80, 40).
    EXPECT_EQ(TransformOf(hand).Position(), Vec2(100, 50) * FIELD_SCALE);

    const Ref<IElement> arrow = _player->CreateOrangeArrow(Vec2(), OrangeArrow::eState::BOTTOM, eScalePlace::FREE);
    EXPECT_EQ(TransformOf(arrow).LocalScale(), Vec2(1, 1));
    EXPECT_EQ(TransformOf(arrow).LocalRotation(), 90);
}

TEST_F(OverlayTest, AnElementShownLateStaysInvisibleUntilItsDelayAndThenFadesIn) {
    const Ref<IElement> hint = _player->CreateHintText("HintText_3", Vec2(), eScalePlace::FREE);
    RunFrames();
    hint->ShowAfter(2);
    // Ten steps of 0.19 s end at 1.9 s, just short of the delay of 2 s. Checking after each step
    // also catches an element that flashes up early and hides again.
    for (int i = 0; i < 10; ++i) {
        RunSeconds(0.19f);
        ASSERT_EQ(AlphaOf(hint), 0) << "after " << (i + 1) * 0.19f << " s";
    }
    // Reaches 2.4 s, which leaves 0.4 s after the delay for the fade in to finish.
    RunSeconds(0.5f);
    EXPECT_EQ(AlphaOf(hint), 1);
}

TEST_F(OverlayTest, AHintThatNoTemplateHasGivesNothing) {
    // Has to exist before the call, since it is the call that logs the warning.
    test::LogCapture log;
    EXPECT_FALSE(_player->CreateHintText("HintText_none", Vec2(), eScalePlace::FREE));
    ASSERT_EQ(log.Warnings().size(), 1U);
    EXPECT_NE(log.Warnings()[0].find("HintText_none"), std::string::npos);
}

TEST_F(OverlayTest, AFollowingElementMovesOnlyWhenItsButtonMovesMoreThanATenth) {
    Marker marker;
    marker.pos = Vec2(200, 100);
    const Ref<IElement> arrow = _player->CreateOrangeArrowObserv(&marker, OrangeArrow::eState::LEFT, eScalePlace::FREE);
    RunFrames();
    EXPECT_EQ(TransformOf(arrow).Position(), Vec2(200, 100));
    // A shift of 0.05 is under the threshold, so the arrow keeps its old position exactly and does
    // not creep after the button.
    marker.pos = Vec2(200.05f, 100);
    RunFrames();
    EXPECT_EQ(TransformOf(arrow).Position(), Vec2(200, 100));
    // This is 0.2 from where the arrow stands and 0.15 from the button's last position, so it
    // passes a tenth whichever of the two is measured.
    marker.pos = Vec2(200.2f, 100);
    RunFrames();
    EXPECT_EQ(TransformOf(arrow).Position(), Vec2(200.2f, 100));
}

TEST_F(OverlayTest, ALockAreaPassesOnlyTapsOnItsButtonAndGivesTheMarkedButtonItsScaleBack) {
    int clicks = 0;
    const Ref<IElement> closed =
        _player->CreateLockArea(Vec2(), std::nullopt, nullptr, [&clicks] { ++clicks; }, eScalePlace::FREE);
    // Without a button size there is nothing to tap, and the area switches its button object off.
    EXPECT_FALSE(ObjectOf(closed).FindChild("Button")->IsActiveSelf());

    // The first area goes before the second is made, so that the tap below meets only the open
    // one.
    closed->Destroy(true);
    RunFrames();
    const auto scaler = std::make_shared<Scaler>();
    const Ref<IElement> open =
        _player->CreateLockArea(Vec2(), Vec2(300, 200), scaler, [&clicks] { ++clicks; }, eScalePlace::FREE);
    const Ref<SceneObject> button = ObjectOf(open).FindChild("Button");
    EXPECT_EQ(button->GetTransform().Size(), Vec2(300, 200));
    _player->Show();
    // Lets the overlay fade in fully before it is tapped.
    RunSeconds(0.3f);

    Tap(Vec2(100, 100));  // Far from the button, in the window's corner.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(scaler->isDestroyed);
    // Presses the button directly, without a screen position. One press must both call the
    // callback and destroy the scaler, which the missed tap left alone.
    ASSERT_TRUE(button->GetComponent<QMButton>()->ForcedSendClick());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scaler->isDestroyed);
}

TEST_F(OverlayTest, AnInputLockOfALessonGoesWithTheOverlayThatItsRoutineRunsOn) {
    // The routine is a member of the lesson, so the lesson is declared first and stays alive while
    // the overlay runs it.
    Lesson lesson;
    _player->StartRoutine(lesson.LockedWait("TestLesson", 1));
    EXPECT_TRUE(InputLock::IsGuiLockWith("TestLesson"));
    // Half of the routine's one second: the lock is still held by a running routine, so its
    // release below can only come from the overlay's end.
    RunSeconds(0.5f);
    _player->Destroy();
    RunFrames();
    EXPECT_FALSE(InputLock::IsGuiLockWith("TestLesson"));
    EXPECT_TRUE(InputLock::IsGestureEnabled());
}

TEST(HoleImageTest, TheMeshIsTheWholePictureInTheMiddleAndItsLeftEdgeAllAround) {
    // Both sizes are half extents: the outer rectangle runs from (-200, -100) to (200, 100) and
    // the hole from (-50, -40) to (50, 40). Five quads, the centre and four bands, give 5 * 4 = 20
    // vertices and 5 * 6 = 30 indices.
    const Mesh mesh = HoleImage::BuildMesh(Vec2(200, 100), Vec2(50, 40), Color::WHITE);
    ASSERT_EQ(mesh.vertices.size(), 20U);
    ASSERT_EQ(mesh.indices.size(), 30U);
    // The centre shows the picture whole; the left band takes the picture's left column.
    EXPECT_EQ(mesh.vertices[2].position, Vec2(50, 40));
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(1, 1));
    EXPECT_EQ(mesh.vertices[4].position, Vec2(-200, -100));
    // Opposite corner of the left band, which therefore covers the full height from x -200 to -50.
    EXPECT_EQ(mesh.vertices[6].position, Vec2(-50, 100));
    for (std::size_t i = 4; i < mesh.vertices.size(); ++i) {
        EXPECT_EQ(mesh.vertices[i].uv.x, 0) << "vertex " << i;
    }
    // Each quad is two triangles that share its first and third corner.
    EXPECT_EQ(std::vector<std::uint32_t>(mesh.indices.begin() + 6, mesh.indices.begin() + 12),
              (std::vector<std::uint32_t>{4, 5, 6, 4, 6, 7}));
}

}  // namespace
}  // namespace ottra::tutorial
