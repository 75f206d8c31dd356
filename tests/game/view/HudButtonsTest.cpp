/*
 * Checks the undo and extra-cards buttons against the test bed's fake managers: which price is
 * shown, when a button fades or slides away, and who receives a press. Each test builds one button
 * from XML with a shared price corner, then changes the fakes and, where the change is animated,
 * runs engine time before it reads the result.
 */
#include <gtest/gtest.h>

#include "engine/layout/CanvasGroup.h"
#include "game/view/HudTestBed.h"
#include "game/view/hud/UndoBtn.h"
#include "ui/buttons/QMButton.h"

namespace ottra::game {
namespace {

// The price corner as the HUD's buttons have it.
constexpr const char* PRICE = R"(
    <object name="Free"><object name="Count"><Label/></object></object>
    <object name="Cost"><object name="Amount"><Label/></object></object>)";

class HudButtonsTest : public test::HudTestBed {
protected:
    // The closing tag follows PRICE, so the price corner is a sibling of Body and not part of it.
    // The alpha group is the root itself, so fading it covers both.
    SceneObject& ShowUndo() {
        return Show(std::string(R"(<object name="Undo" size="136 136">
            <UndoBtn button="@Body" alphaGroup="@Undo" free="@Free" textFree="@Free/Count" cost="@Cost"
                     textCost="@Cost/Amount"/>
            <CanvasGroup/>
            <object name="Body" stretch="both"><Image/><QMButton onClick="UndoBtn.OnClick"/></object>)") +
                    PRICE + "</object>");
    }
    SceneObject& ShowAddCards() {
        return Show(std::string(R"(<object name="AddCards" size="260 136">
            <AddCardsBtn button="@Body" transform="@Body" free="@Free" textFree="@Free/Count" cost="@Cost"
                         textCost="@Cost/Amount"/>
            <object name="Body" stretch="both"><Image/><QMButton onClick="AddCardsBtn.OnClick"/></object>)") +
                    PRICE + "</object>");
    }
};

TEST_F(HudButtonsTest, ShowsTheFreeUsesElseTheCostInGroupsOfThree) {
    const SceneObject& button = ShowUndo();
    const struct {
        int free;
        int cost;
        bool isFreeShown;
        // Without free uses 1234 is shown as a cost, "1 234"; with 12 free uses the cost of 5 is
        // ignored and "12" is shown.
        std::string text;
    } cases[] = {{1, 900, true, "1"}, {0, 1234, false, "1 234"}, {12, 5, true, "12"}, {0, 1000000, false, "1 000 000"}};
    for (const auto& c : cases) {
        undo->Update(c.free, c.cost, true);
        EXPECT_EQ(button.FindChild("Free")->IsActiveSelf(), c.isFreeShown);
        EXPECT_EQ(button.FindChild("Cost")->IsActiveSelf(), !c.isFreeShown);
        EXPECT_EQ(TextOf(button, c.isFreeShown ? "Free/Count" : "Cost/Amount"), c.text);
    }
}

TEST_F(HudButtonsTest, UndoFadesOutAndIgnoresPressesWhileThereIsNothingToUndo) {
    const SceneObject& button = ShowUndo();
    undo->Update(1, 0, true);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(button.GetComponent<CanvasGroup>()->Alpha(), 1);

    undo->Update(1, 0, false);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(button.GetComponent<CanvasGroup>()->Alpha(), 0);
    // The faded button must also be inactive, as an alpha of 0 alone would not show that presses
    // are ignored.
    EXPECT_FALSE(button.FindChild("Body")->GetComponent<QMButton>()->IsActive());
}

TEST_F(HudButtonsTest, AClickHandlerTakesTheUndoPressUntilItIsCleared) {
    const SceneObject& button = ShowUndo();
    IUndoBtn& undoBtn = *button.GetComponent<UndoBtn>();
    int handled = 0;
    undoBtn.SetClickHandler([&handled] { ++handled; });

    // The handler replaces the normal use, so the manager's counter stays at 0.
    undoBtn.Click();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(undo->uses, 0);

    // An empty function clears the handler, and the next click reaches the manager again.
    undoBtn.SetClickHandler({});
    undoBtn.Click();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(undo->uses, 1);
}

TEST_F(HudButtonsTest, ExtraCardsHideDuringACombo) {
    const SceneObject& button = ShowAddCards();
    const auto y = [&button] { return button.FindChild("Body")->GetTransform().LocalPosition().y; };
    // Until an update makes it available, the body rests at its hidden offset, 280 below its
    // place.
    EXPECT_FLOAT_EQ(y(), -280);

    leftCards->Update(1, 0, true);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(y(), 0);

    // Only the combo changes here; the extra cards stay available, so the button returns by itself
    // when the combo ends.
    combo->Set(1);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(y(), -280);

    combo->Set(-3, true);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(y(), 0);
}

}  // namespace
}  // namespace ottra::game
