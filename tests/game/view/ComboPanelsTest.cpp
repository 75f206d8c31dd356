/*
 * Checks two combo displays: a row of lamps with a pulsing count, and a text panel that slides in
 * and out. Each test builds a small layout from XML, drives the test bed's combo fake and runs
 * engine time where a change is animated, then reads lamps, text, colour, scale or position.
 */
#include <gtest/gtest.h>

#include "conf/Conf.h"
#include "engine/text/Label.h"
#include "game/view/HudTestBed.h"
#include "game/view/hud/ComboUIPanel.h"
#include "game/view/hud/NewComboUIPanel.h"
#include "support/TestConf.h"

namespace ottra::game {
namespace {

class ComboPanelsTest : public test::HudTestBed {
protected:
    // Bound before any test shows a layout, so a panel finds the configuration when it starts.
    ComboPanelsTest() { DI::Bind<conf::Conf>(conf); }

    // The layout has five lamps, which caps the number that can be lit, and the label starts with
    // an alpha of 0.
    SceneObject& ShowLamps() {
        return Show(R"(<object><NewComboUIPanel lamps="@Lamps/*" text="@Count" pearl="@Pearl"/>
            <object name="Lamps"><object/><object/><object/><object/><object/></object>
            <object name="Count"><Label color="#FFFFFF00"/></object><object name="Pearl"/></object>)");
    }
    static int LitLamps(const SceneObject& panel) {
        int lit = 0;
        for (const SceneObject& lamp : panel.FindChild("Lamps")->Children()) {
            lit += lamp.IsActiveSelf() ? 1 : 0;
        }
        return lit;
    }

    std::shared_ptr<conf::Conf> conf = test::MakeConf();
    // Must stay declared below conf, since members are initialised in that order.
    const int startWith = conf->LevelGlobal().ComboStartWith();
};

TEST_F(ComboPanelsTest, LampsCountTheRunAndTheLabelShowsOnlyAnActiveCombo) {
    const SceneObject& panel = ShowLamps();
    const Ref<Label> count = panel.FindChild("Count")->GetComponent<Label>();

    // One card short of a combo.
    combo->Set(-1);
    RunSeconds(1);
    EXPECT_EQ(LitLamps(panel), startWith - 1);
    EXPECT_FLOAT_EQ(count->GetColor().a, 0);

    combo->Set(0);
    // The first count is written at once and starts at 2.5 times its size, then settles to 1.
    combo->Set(1);
    EXPECT_EQ(count->Text(), NewComboUIPanel::ComboText(1));
    EXPECT_FLOAT_EQ(count->GetTransform().LocalScale().x, 2.5f);
    RunSeconds(1);
    // With startWith at 3 this expects 4 lamps; with 5 it still expects 5, the lamps there are.
    EXPECT_EQ(LitLamps(panel), std::min(startWith + 1, 5));
    EXPECT_FLOAT_EQ(count->GetColor().a, 1);
    EXPECT_FLOAT_EQ(count->GetTransform().LocalScale().x, 1);
}

TEST_F(ComboPanelsTest, ALaterChangeIsWrittenAtThePulsesTop) {
    const SceneObject& panel = ShowLamps();
    const Ref<Label> count = panel.FindChild("Count")->GetComponent<Label>();
    combo->Set(0);
    combo->Set(1);
    RunSeconds(1);

    combo->Set(2);
    EXPECT_EQ(count->Text(), NewComboUIPanel::ComboText(1));
    // The first 0.15 s reaches the top of the pulse, where the text is swapped; the next 0.15 s
    // brings the scale back to 1.
    RunSeconds(0.15f);
    EXPECT_EQ(count->Text(), NewComboUIPanel::ComboText(2));
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(count->GetTransform().LocalScale().x, 1);
}

TEST_F(ComboPanelsTest, LampsAreHiddenWhereCombosDoNotCount) {
    // Cleared before the panel is built, so the panel meets this state when it starts.
    pearls->isActive = false;
    EXPECT_FALSE(ShowLamps().IsActiveSelf());
}

TEST_F(ComboPanelsTest, TheComboTextClosesASecondAfterTheComboEndsButAtOnceWhenUndone) {
    const SceneObject& root = Show(R"(<object><ComboUIPanel closeMarker="@Hidden" panel="@Panel" text="@Panel/Text"/>
        <object name="Hidden" at="0 300"/><object name="Panel"><object name="Text"><Label/></object></object></object>)");
    const auto y = [&root] { return root.FindChild("Panel")->GetTransform().LocalPosition().y; };
    EXPECT_FLOAT_EQ(y(), 300);

    combo->Set(2);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_EQ(TextOf(root, "Panel/Text"), "Combo x2");

    // This is the ended combo: the panel is still open after 0.9 s and closed by 1.4 s.
    combo->Set(-3, true);
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(y(), 0);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(y(), 300);

    combo->Set(1);
    RunSeconds(0.4f);
    // Falling from 1 to 0 without the flag is the undone combo, which closes the panel within 0.4
    // s.
    combo->Set(0);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(y(), 300);
}

}  // namespace
}  // namespace ottra::game
