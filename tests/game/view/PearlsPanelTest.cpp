/*
 * Checks that the pearl counter rises as pearls land, falls back when they are taken away, and is
 * hidden when pearls are off. The fake's fields are set before `ShowPanel`, so that the panel
 * starts from them.
 */
#include <gtest/gtest.h>

#include "game/view/HudTestBed.h"
#include "game/view/hud/PearlsPanel.h"
#include "ui/widgets/AnimatedCounter.h"

namespace ottra::game {
namespace {

class PearlsPanelTest : public test::HudTestBed {
protected:
    SceneObject& ShowPanel() {
        SceneObject& panel = Show(R"(<object name="Pearls"><PearlsPanel counter="@Amount"/>
                                       <object name="Amount"><Label/><AnimatedCounter/></object></object>)");
        counter = panel.FindChild("Amount")->GetComponent<AnimatedCounter>();
        return panel;
    }

    Ref<AnimatedCounter> counter;
};

TEST_F(PearlsPanelTest, ABurstCountsUpOnePearlAsEachLands) {
    pearls->amount = 10;
    ShowPanel();
    pearls->PearlsInc(4);

    RunSeconds(1.3f);
    EXPECT_EQ(counter->Value(), 10);
    // The pearls land 1.35 s after the combo, then one every 0.7 / 4 s.
    for (const int expected : {11, 12, 13, 14}) {
        // Checks fall at 1.475, 1.65, 1.825 and 2.0 s, each after one more landing: 1.35, 1.525,
        // 1.7 and 1.875 s.
        RunSeconds(0.175f);
        EXPECT_EQ(counter->Value(), expected);
    }
    RunSeconds(1);
    EXPECT_EQ(counter->Value(), 14);
}

TEST_F(PearlsPanelTest, PearlsTakenBackStopTheCountUpAtTheAmountLeft) {
    pearls->amount = 10;
    ShowPanel();
    pearls->PearlsInc(4);
    RunSeconds(1.4f);

    // One pearl has landed by now; the other three must not count up past the 10 left.
    pearls->PearlsDec(4);
    RunSeconds(3);

    EXPECT_EQ(counter->Value(), 10);
}

TEST_F(PearlsPanelTest, StaysHiddenWhilePearlsDoNotCount) {
    pearls->isActive = false;
    const SceneObject& panel = ShowPanel();

    EXPECT_FALSE(panel.IsActiveSelf());
}

}  // namespace
}  // namespace ottra::game
