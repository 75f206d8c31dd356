/*
 * Exercises buttons, counters, hints, flying icons, card animations and text effects in a running
 * interface scene. Show or Build makes the objects from markup or a kit prefab, pointer input or
 * direct calls start the behaviour, and RunFrames or RunSeconds carries it forward. Callbacks
 * append to local lists, so a test can check the order of events as well as their number. The last
 * test needs no scene and checks the interpolation curves by their values.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/text/Label.h"
#include "support/UiTest.h"
#include "ui/buttons/QMButton.h"
#include "ui/motion/AnimationController.h"
#include "ui/strings/StringManager.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/FlyingResource.h"
#include "ui/widgets/Hint.h"
#include "ui/widgets/LightMap.h"

namespace ottra {
namespace {

using namespace testing;

// It is a Lifetime so that it can own the click subscription made for each button.
class WidgetsTest : public test::UiTest, public Lifetime {
protected:
    // The fields are attribute text placed as it is inside the QMButton tag, so a test can set
    // options without markup of its own. Clicks on any button made here add to the same counter.
    Ref<QMButton> ShowButton(const std::string& fields = "") {
        const auto button =
            Show(R"(<object from="kit/Button"><QMButton )" + fields + "/></object>").GetComponent<QMButton>();
        button->OnClick().Subscribe(this, [this] { ++_clicks; });
        return button;
    }

    int _clicks = 0;
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenAnUncancelledPressEndsOnIt) {
    const Vec2 on = OnScreen(ShowButton()->Object());
    const Vec2 off(5, 5);

    // Two presses that must not count: one released away from the button, and one cancelled by a
    // forced release before the real one.
    Press(on);
    Release(off);
    Press(on);
    QMButton::SendForcedMouseUp_toAll();
    Release(on);
    EXPECT_EQ(_clicks, 0);

    Press(on);
    // Leaving the button with the press held doesn't cancel it, so coming back before the release
    // still gives a click.
    MoveMouse(off);
    MoveMouse(on);
    Release(on);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(WidgetsTest, AHeldRepeatingButtonClicksAtOnceThenAfterASecondThenQuickly) {
    const Vec2 on = OnScreen(ShowButton(R"(multiClickOnDown="true")")->Object());
    Press(on);
    RunSeconds(1.2f);
    Release(on);
    RunSeconds(1);
    // One click comes with the press, one after a second and one in the 0.2 seconds that follow.
    // The second that passes after the release must add none.
    EXPECT_EQ(_clicks, 3);
}

TEST_F(WidgetsTest, ADisabledButtonDarkensOnceAndTakesNoClick) {
    const Ref<QMButton> button = ShowButton();
    button->SetActive(false);
    // The repeated call checks that darkening doesn't build up: 0.8 applied twice would give 0.64.
    button->SetActive(false);
    Tap(OnScreen(button->Object()));
    // A click forced from code is refused too, not just a tap.
    EXPECT_FALSE(button->ForcedSendClick());
    EXPECT_EQ(_clicks, 0);
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->GetColor().r, 0.8f);

    button->SetActive(true);
    EXPECT_EQ(button->GetComponent<Image>()->GetColor(), Color::WHITE);
}

TEST_F(WidgetsTest, ACounterShowsItsFirstValueAtOnceAndCountsOnFromWhatIsShown) {
    const auto counter = Show(R"(<object from="kit/Counter"/>)").GetComponentInChildren<AnimatedCounter>();
    counter->SetValue(1000);
    // No time has passed, so the first value is shown without counting up from zero.
    EXPECT_EQ(counter->GetComponent<Label>()->Text(), "1 000");

    counter->SetValue(3000);
    RunSeconds(0.35f);
    const std::int64_t midway = counter->Value();
    // Halfway from 1000 to 3000 after 0.35 seconds. The next SetValue must leave this value in
    // place and count down from it, without jumping to 3000 first.
    EXPECT_NEAR(midway, 2000, 100);
    counter->SetValue(0);
    EXPECT_EQ(counter->Value(), midway);
    RunSeconds(1);
    EXPECT_EQ(counter->GetComponent<Label>()->Text(), "0");
}

TEST_F(WidgetsTest, ABurstReportsTheAmountAsIconsArriveAndLeavesNoneBehind) {
    SceneObject& root = Show(R"(
        <object name="Burst">
          <FlyingResource parent="@" template="@Coin" maxCount="3"/>
          <object name="Coin" active="false"><Image sprite="Coin"/><FlyingResourceObj/></object>
        </object>)");
    std::vector<int> amounts;
    // The -1 marks the completion callback in the same list, which shows that it comes after the
    // last amount.
    root.GetComponent<FlyingResource>()->Run(
        0, 7, {}, {300, 300}, [&](int amount) { amounts.push_back(amount); }, [&] { amounts.push_back(-1); });
    RunSeconds(4);
    // Seven is shared among three icons, rounded up to 3 each, with the rest on the last. The
    // amounts are running totals: 3, 6, then 7.
    EXPECT_THAT(amounts, ElementsAre(3, 6, 7, -1));
    // The template carries the same component but is inactive and isn't counted, so an empty list
    // means that the copies are gone.
    EXPECT_THAT(root.GetComponentsInChildren<FlyingResourceObj>(), IsEmpty());
}

TEST_F(WidgetsTest, ANewMotionSilencesTheOldOneAndForcingCompletesOnce) {
    CoroutineInterpolator motion(ShowButton().Get());
    std::vector<std::string> story;
    float value = -1;
    const auto track = [&value](float now) { value = now; };

    // The next Interpolate replaces this motion before it can finish, so its completion must never
    // be heard.
    motion.Interpolate(0, 1, 0.1f, track, [&] { story.push_back("replaced"); });
    motion.Interpolate(10, 20, 1, track, [&] {
        story.push_back("forced");
        // A new motion is started from within the completion of the old one. ForcedComplete must
        // not clear it on the way out, or "next" would be lost.
        motion.Timer(0.1f, [&] { story.push_back("next"); });
    });
    // The start value is applied within the call, before any frame has run.
    EXPECT_EQ(value, 10);
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 15, 0.2f);

    motion.ForcedComplete();
    EXPECT_EQ(value, 20);
    RunSeconds(1);
    // By now the forced motion and the timer it started are both over, so this call has nothing to
    // complete and must add nothing to the story.
    motion.ForcedComplete();
    // A timer of zero calls back at once, without waiting for a frame.
    motion.Timer(0, [&] { story.push_back("instant"); });
    EXPECT_THAT(story, ElementsAre("forced", "next", "instant"));
}

TEST_F(WidgetsTest, AHintOnAPlateTakesAStringIdThenRisesAndFadesWithItsPlateInView) {
    // The text is a plain label below the hint, as on the map: no translating label stands beside it.
    SceneObject& root = Show(R"(
        <object name="Hint" active="false">
          <Hint offset="0 100" scrollSize="120" showTime="1" fadeTime="0.5" halfWidth="200" tail="@Tail"/><CanvasGroup/>
          <object name="Plate" size="400 100"><Image sprite="PanelDark"/></object>
          <object name="Tail" at="0 -60"/>
          <object name="Text"><Label text="before"/></object>
        </object>)");
    const Ref<Hint> hint = root.GetComponent<Hint>();
    // The root is still inactive, so the search has to include inactive objects to find the label.
    const Ref<Label> text = root.GetComponentInChildren<Label>(eInactive::INCLUDE);

    hint->Show({0, 0}, "MAP_LEVEL_LOCKED");
    RunFrames();
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_NE(text->Text(), "before");
    EXPECT_EQ(root.GetTransform().Position(), Vec2(0, 100));

    // The hint stays for 1 second and fades for 0.5, so this moment falls about the middle of the
    // fade. Half a second later it is over and the object switches itself off.
    RunSeconds(1.25f);
    const float alpha = root.GetComponent<CanvasGroup>()->Alpha();
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f);
    // The fade goes through the canvas group, and the label's own colour must stay opaque or the
    // text would fade twice.
    EXPECT_EQ(text->GetColor().a, 1) << "the plate and the text fade as one";
    EXPECT_GT(root.GetTransform().Position().y, 100);
    RunSeconds(0.5f);
    EXPECT_FALSE(root.IsActiveSelf());

    // Beside the right edge the plate moves in, and the tail along it, as far as the plate's end allows.
    const Camera& camera = *Camera::ForLayer(root.Layer());
    const float right = camera.ViewportToWorld({1, 1}).x;
    hint->Show({right - 50, 0});
    RunFrames();
    // The hint is asked for 50 units from the edge but needs 200 for its half width, so it moves
    // 150 inward. The tail would have to shift by the same 150 to keep pointing at the spot, and
    // it stops at 140, inside the plate's half width of 200.
    EXPECT_FLOAT_EQ(root.GetTransform().Position().x, right - 200);
    EXPECT_FLOAT_EQ(root.FindDescendant("Tail")->GetTransform().LocalPosition().x, 140);
}

TEST_F(WidgetsTest, AHintsTranslatedTextChangesWhenItNextAppears) {
    SceneObject& root = Show(R"(
        <object active="false"><Label/><LanguageStr id="MAP_LEVEL_LOCKED"/><Hint showTime="0.1" fadeTime="0.1"/></object>)");
    const Ref<Hint> hint = root.GetComponent<Hint>();
    EXPECT_EQ(hint->StringId(), "MAP_LEVEL_LOCKED");
    // A new id set while the hint is hidden is used by the next Show. Set while the hint is on
    // screen, as below, it leaves the visible text alone until the hint has gone and is shown
    // again.
    hint->SetStringId("WND_MIBW_NEXT_ROOM");
    hint->Show({});
    EXPECT_EQ(root.GetComponent<Label>()->Text(), GetString("WND_MIBW_NEXT_ROOM"));

    hint->SetStringId("MAP_LEVEL_LOCKED");
    EXPECT_EQ(root.GetComponent<Label>()->Text(), GetString("WND_MIBW_NEXT_ROOM"));
    RunSeconds(0.5f);
    hint->Show({});
    EXPECT_EQ(root.GetComponent<Label>()->Text(), GetString("MAP_LEVEL_LOCKED"));
}

TEST_F(WidgetsTest, AStateCallbackWaitsForItsStateAndOnlyTheLatestIsCalled) {
    SceneObject& card = Build(R"(<object from="game/cards/AnimatedCard"/>)");
    const Ref<AnimationController> controller = card.GetComponent<AnimationController>();
    std::vector<std::string> story;
    const auto note = [&story](std::string what) { return [&story, what] { story.push_back(what); }; };

    // Another request follows before a frame runs, so this callback is dropped and not kept in a
    // queue.
    controller->SetTrigger("Shake", "Idle", note("replaced"));
    controller->SetTrigger("ToFront", "Face", note("face"));
    RunSeconds(1);
    EXPECT_THAT(story, ElementsAre("face"));

    // A listed trigger is cleared before every other, so a stale one never fires, but it is set after its own clearing.
    controller->ResetTheseTriggersAtEverySetTrigger("ShakeUndo");
    // This goes straight to the animator, past the controller, and leaves a trigger waiting that
    // the controller must clear at its next SetTrigger.
    card.GetComponent<Animator>()->SetTrigger("ShakeUndo");
    controller->SetTrigger("ToBack", "Back", note("back"));
    RunFrames(2);
    EXPECT_FALSE(card.GetComponent<Animator>()->IsInState("ShakeUndo"));
    RunSeconds(1);
    controller->SetTrigger("ShakeUndo", "ShakeUndo", note("undo"));
    RunSeconds(1);
    EXPECT_THAT(story, ElementsAre("face", "back", "undo"));

    card.SetActive(false);
    // With the card off, the request is discarded, not postponed: switching the card on again must
    // not bring the callback.
    controller->SetTrigger("Shake", "Shake", note("while off"));
    card.SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(story, ElementsAre("face", "back", "undo"));
}

TEST_F(WidgetsTest, ABentLabelRunsRoundItsCircleAndKeepsItsSpacingAlongTheArc) {
    // The circle's centre lies below the text in the first round and above it in the second, so
    // the text bends both ways with a radius of 1000.
    for (const float centreY : {-1000.0f, 1000.0f}) {
        SCOPED_TRACE(centreY);
        const Vec2 centre(0, centreY);
        const auto label = Show(fmt::format(R"(
            <object size="1600 200"><Label text="MERIVALE SHORE" size="90" wrap="false"/>
              <TextCircleBend rotationPoint="0 {}"/></object>)",
                                            centreY))
                               .GetComponent<Label>();
        RunFrames();
        // Both layouts are copied, because ResetQuads puts the label's own quads back to their
        // straight places and the bent ones would be lost.
        const std::vector<TextCharacter> bent = label->Layout().characters;
        label->ResetQuads();
        const std::vector<TextCharacter> straight = label->Layout().characters;
        ASSERT_EQ(bent.size(), straight.size());

        const float below = centreY < 0 ? 1 : -1;  // The text's side of the centre, along y.
        for (std::size_t i = 0; i < straight.size(); ++i) {
            if (!straight[i].IsVisible()) {
                continue;
            }
            // Each character is moved as a whole: it keeps its size and turns with the circle.
            const std::array<Vec2, 4>& from = straight[i].quad;
            const std::array<Vec2, 4>& to = bent[i].quad;
            EXPECT_NEAR(Distance(to[0], to[3]), Distance(from[0], from[3]), 0.01f);
            const Vec2 bottom = to[3] - to[0];
            const float turn = std::atan2(bottom.y, bottom.x);
            // The point that should lie on the circle is the middle of the character's ink across
            // and its baseline along y, not a corner of the quad.
            const Vec2 anchor(straight[i].ink.Center().x, straight[i].pen.y);
            // The turn is the arc length divided by the radius. With the centre below, a character
            // 500 units to the right turns by -0.5 radians; with the centre above, by +0.5.
            EXPECT_NEAR(turn, -below * anchor.x / 1000, 1e-4f);

            // Its baseline touches the circle where the arc from the top, or the bottom, is as long as its distance
            // from the label's origin.
            const Vec2 onCircle = to[0] + Rotated(anchor - from[0], turn * RAD_TO_DEG);
            EXPECT_NEAR(Distance(onCircle, centre), 1000, 0.05f);
            const Vec2 fromCentre = (onCircle - centre) * below;
            // The angle from the top or bottom of the circle times the radius gives the arc: 0.5
            // radians is 500 units, the same as the distance along the straight line.
            EXPECT_NEAR(std::atan2(fromCentre.x, fromCentre.y) * 1000, anchor.x * below, 0.05f);
        }
    }
}

TEST_F(WidgetsTest, ACrossFadeSwingsByTurnsToItsLowAndHighLevelsAndItsImagesAlwaysAddUp) {
    SceneObject& root = Show(R"(
        <object><LightMapCrossFade image1="@One" image2="@Two"/>
          <object name="One"><Image sprite="Coin"/></object><object name="Two"><Image sprite="Coin"/></object>
        </object>)");
    const Ref<Image> one = root.FindChild("One")->GetComponent<Image>();
    const Ref<Image> two = root.FindChild("Two")->GetComponent<Image>();
    // The extremes start at the opposite ends, so the first frame already replaces both.
    float lowest = 1;
    float highest = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        RunFrames();
        const float alpha = one->GetColor().a;
        // One image gains what the other loses, so the sum stays at 1 throughout the fade.
        EXPECT_NEAR(alpha + two->GetColor().a, 1, 1e-5f);
        lowest = std::min(lowest, alpha);
        highest = std::max(highest, alpha);
    }
    // The levels lie within 0.1 of 0.3 and of 0.7.
    EXPECT_GE(lowest, 0.2f - 1e-5f);
    // Over the 1800 frames the first image must come down into 0.2 to 0.4 and rise into 0.6 to 0.8
    // without passing the outer limits. A fade stuck at one level would fail one of the two inner
    // checks.
    EXPECT_LT(lowest, 0.4f);
    EXPECT_GT(highest, 0.6f);
    EXPECT_LE(highest, 0.8f + 1e-5f);
}

TEST(Interpolations, CurvesPassThroughTheirKnownPoints) {
    // Not all curves stay within 0 and 1 or start at 0: the spring passes 1.52 before it settles
    // at 1, and the bounce in begins at 0.0522. The bounce out starts at the complement, 0.9478.
    const struct {
        eInterpolation curve;
        float delta, expected;
    } cases[] = {
        {INTERPOLATE_TYPE_SIGMOID, 0.25f, 0.00055f}, {INTERPOLATE_TYPE_4SIN, 0.25f, 0.1464f},
        {INTERPOLATE_TYPE_SIN_ACEL, 0.5f, 0.2929f},  {INTERPOLATE_TYPE_SIN_DECEL, 0.5f, 0.7071f},
        {INTERPOLATE_TYPE_SPRING_063, 0.25f, 1.52f}, {INTERPOLATE_TYPE_SPRING_063, 1, 1},
        {INTERPOLATE_TYPE_BOUNCE_IN, 0, 0.0522f},    {INTERPOLATE_TYPE_BOUNCE_OUT, 0, 0.9478f},
    };
    for (const auto& [curve, delta, expected] : cases) {
        // The expected values are rounded to a few digits, which the tolerance has to cover.
        EXPECT_NEAR(Interpolations::Interpolate(0, 1, delta, curve), expected, 3e-4f) << curve << " at " << delta;
    }
}

}  // namespace
}  // namespace ottra
