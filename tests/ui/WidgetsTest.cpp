#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/text/Label.h"
#include "support/UiTest.h"
#include "ui/buttons/QMButton.h"
#include "ui/widgets/AnimatedCounter.h"
#include "ui/widgets/FlyingResource.h"
#include "ui/widgets/Hint.h"

namespace ottra {
namespace {

using namespace testing;

class WidgetsTest : public test::UiTest, public Lifetime {
protected:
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

    Press(on);
    Release(off);
    Press(on);
    QMButton::SendForcedMouseUp_toAll();
    Release(on);
    EXPECT_EQ(_clicks, 0);

    Press(on);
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
    EXPECT_EQ(_clicks, 3);
}

TEST_F(WidgetsTest, ADisabledButtonDarkensOnceAndTakesNoClick) {
    const Ref<QMButton> button = ShowButton();
    button->SetActive(false);
    button->SetActive(false);
    Tap(OnScreen(button->Object()));
    EXPECT_FALSE(button->ForcedSendClick());
    EXPECT_EQ(_clicks, 0);
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->GetColor().r, 0.8f);

    button->SetActive(true);
    EXPECT_EQ(button->GetComponent<Image>()->GetColor(), Color::WHITE);
}

TEST_F(WidgetsTest, ACounterShowsItsFirstValueAtOnceAndCountsOnFromWhatIsShown) {
    const auto counter = Show(R"(<object from="kit/Counter"/>)").GetComponentInChildren<AnimatedCounter>();
    counter->SetValue(1000);
    EXPECT_EQ(counter->GetComponent<Label>()->Text(), "1 000");

    counter->SetValue(3000);
    RunSeconds(0.35f);
    const std::int64_t midway = counter->Value();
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
    root.GetComponent<FlyingResource>()->Run(
        0, 7, {}, {300, 300}, [&](int amount) { amounts.push_back(amount); }, [&] { amounts.push_back(-1); });
    RunSeconds(4);
    EXPECT_THAT(amounts, ElementsAre(3, 6, 7, -1));
    EXPECT_THAT(root.GetComponentsInChildren<FlyingResourceObj>(), IsEmpty());
}

TEST_F(WidgetsTest, ANewMotionSilencesTheOldOneAndForcingCompletesOnce) {
    CoroutineInterpolator motion(ShowButton().Get());
    std::vector<std::string> story;
    float value = -1;
    const auto track = [&value](float now) { value = now; };

    motion.Interpolate(0, 1, 0.1f, track, [&] { story.push_back("replaced"); });
    motion.Interpolate(10, 20, 1, track, [&] {
        story.push_back("forced");
        motion.Timer(0.1f, [&] { story.push_back("next"); });
    });
    EXPECT_EQ(value, 10);
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 15, 0.2f);

    motion.ForcedComplete();
    EXPECT_EQ(value, 20);
    RunSeconds(1);
    motion.ForcedComplete();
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
    const Ref<Label> text = root.GetComponentInChildren<Label>(eInactive::INCLUDE);

    hint->Show({0, 0}, "MAP_LEVEL_LOCKED");
    RunFrames();
    EXPECT_TRUE(root.IsActiveSelf());
    EXPECT_NE(text->Text(), "before");
    EXPECT_EQ(root.GetTransform().Position(), Vec2(0, 100));

    RunSeconds(1.25f);
    const float alpha = root.GetComponent<CanvasGroup>()->Alpha();
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f);
    EXPECT_EQ(text->GetColor().a, 1) << "the plate and the text fade as one";
    EXPECT_GT(root.GetTransform().Position().y, 100);
    RunSeconds(0.5f);
    EXPECT_FALSE(root.IsActiveSelf());

    // Beside the right edge the plate moves in, and the tail along it, as far as the plate's end allows.
    const Camera& camera = *Camera::ForLayer(root.Layer());
    const float right = camera.ViewportToWorld({1, 1}).x;
    hint->Show({right - 50, 0});
    RunFrames();
    EXPECT_FLOAT_EQ(root.GetTransform().Position().x, right - 200);
    EXPECT_FLOAT_EQ(root.FindDescendant("Tail")->GetTransform().LocalPosition().x, 140);
}

TEST(Interpolations, CurvesPassThroughTheirKnownPoints) {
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
        EXPECT_NEAR(Interpolations::Interpolate(0, 1, delta, curve), expected, 3e-4f) << curve << " at " << delta;
    }
}

}  // namespace
}  // namespace ottra
