/*
 * Covers the registers that tell the HUD where things are on screen, and the score texts that fly
 * up from there. Markers are pushed by pointer, looked up by name or target, and popped again;
 * doubtful pushes show as warnings in a `LogCapture`. The flight test makes copies from an
 * inactive template and checks their text, colour and lifetime.
 */
#include <gtest/gtest.h>

#include "engine/text/Label.h"
#include "game/view/HudTestBed.h"
#include "game/view/hud/ScoreFly.h"
#include "game/view/hud/UIPositionMarkerManager.h"
#include "support/LogCapture.h"

namespace ottra::game {
namespace {

// One class serves both registers, since it implements both marker interfaces.
struct FixedMarker final : Lifetime, IUIPositionMarker, score::IScoreFlyMarker {
    explicit FixedMarker(Vec2 pos, bool active = true) : pos(pos), active(active) {}
    std::optional<Vec2> GetUIPosition() const override { return pos; }
    // Twice the interface position, so a test can tell which was read: (3, 4) against (6, 8).
    std::optional<Vec2> GetWorldPosition() const override { return pos * 2.0f; }
    bool IsActive() const override { return active; }
    score::eMarkerTarget Target() const override { return score::eMarkerTarget::SCORE; }
    Vec2 UIPos() const override { return pos; }

    Vec2 pos;
    bool active;
};

class ScreenMarkersTest : public test::HudTestBed {};

TEST_F(ScreenMarkersTest, ASecondMarkerUnderANameReplacesTheFirstWithAWarning) {
    UIPositionMarkerManager& manager =
        Build("<object><UIPositionMarkerManager/></object>").GetComponent<UIPositionMarkerManager>().operator*();
    FixedMarker first({1, 2});
    FixedMarker second({3, 4});
    const test::LogCapture log;

    manager.Push(eConcreteUIPositionMarkers::END_COMBO_BUTTON, &first);
    EXPECT_TRUE(log.Warnings().empty());
    manager.Push(eConcreteUIPositionMarkers::END_COMBO_BUTTON, &second);
    EXPECT_EQ(log.Warnings().size(), 1U);
    EXPECT_EQ(manager.TryGetUIPosition(eConcreteUIPositionMarkers::END_COMBO_BUTTON), Vec2(3, 4));
    EXPECT_EQ(manager.TryGetWorldPosition(eConcreteUIPositionMarkers::END_COMBO_BUTTON), Vec2(6, 8));

    manager.Pop(eConcreteUIPositionMarkers::END_COMBO_BUTTON);
    // The replaced marker does not come back: after one `Pop` the name is empty.
    EXPECT_EQ(manager.TryGetUIPosition(eConcreteUIPositionMarkers::END_COMBO_BUTTON), std::nullopt);
    EXPECT_EQ(log.Warnings().size(), 2U);
}

TEST_F(ScreenMarkersTest, ScoreMarkersAreKeptOnceAndFoundWhenActive) {
    score::ScoreFlyMarkerManager& manager =
        *Build("<object><ScoreFlyMarkerManager/></object>").GetComponent<score::ScoreFlyMarkerManager>();
    FixedMarker hidden({1, 1}, false);
    FixedMarker shown({2, 2});
    const test::LogCapture log;

    manager.Push(&hidden);
    manager.Push(&shown);
    // The repeated push warns and adds nothing, so the single `Pop` below is enough to remove the
    // marker.
    manager.Push(&shown);
    EXPECT_EQ(log.Warnings().size(), 1U);
    EXPECT_EQ(manager.TryGetMarker(score::eMarkerTarget::SCORE)->UIPos(), Vec2(2, 2));

    manager.Pop(&shown);
    // `hidden` is still registered for this target, but an inactive marker is not returned.
    EXPECT_FALSE(manager.TryGetMarker(score::eMarkerTarget::SCORE));
    EXPECT_FALSE(manager.TryGetMarker(score::eMarkerTarget::DECK));
}

TEST_F(ScreenMarkersTest, AScoreFlightWritesGainsWithAPlusAndGoesWithinASecond) {
    const score::ScoreFly& flyTemplate = *Show(R"(<object name="Template" active="false">
        <ScoreFly text="@Text" alphaGroup="@" incColor="#00FF00" decColor="#FF0000"/><CanvasGroup/>
        <object name="Text"><Label/></object></object>)")
                                              .GetComponent<score::ScoreFly>();
    SceneObject& parent = Show("<object/>");
    // Zero counts as no gain: it has no plus sign and takes the decrease colour.
    const struct {
        std::int64_t score;
        std::string text;
        Color color;
    } cases[] = {{25, "+25", Color::FromRgb(0x00FF00)},
                 {0, "0", Color::FromRgb(0xFF0000)},
                 {-5, "-5", Color::FromRgb(0xFF0000)}};
    for (const auto& c : cases) {
        flyTemplate.Create(parent.GetTransform(), {0, 0}, c.score);
        // The flight is the parent's first child, which relies on the previous case's flight being
        // gone, as checked at the end of each pass.
        const Ref<Label> text = (*parent.Children().begin()).FindChild("Text")->GetComponent<Label>();
        EXPECT_EQ(text->Text(), c.text);
        // Green alone tells the two colours apart: full for a gain, none for the rest.
        EXPECT_EQ(text->GetColor().g, c.color.g);
        RunSeconds(1.1f);
        EXPECT_TRUE(parent.Children().empty());
    }
}

}  // namespace
}  // namespace ottra::game
