/*
 * Opens the popups that follow a level, won, lost or with a quest item found, and checks their
 * figures, their timing and the answers they give. Button presses reach the tests as strings in
 * `_answers`, so their order and number can be compared in one go. Lookups go through the top
 * popup, so a popup has to be open before its parts are read.
 */
#include <gmock/gmock.h>

#include "engine/draw/Drawable.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/text/Label.h"
#include "ui/strings/StringManager.h"
#include "windows/PopupTest.h"
#include "windows/level/FindQuestItemWindow.h"
#include "windows/level/LoseLevelWindow.h"
#include "windows/level/WinLevelWindow.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;

class LevelResultTest : public PopupTest {
protected:
    // Returns a callback that turns an answer into text, with " shared" added when the flag is
    // set: NEXT without it gives "NEXT".
    auto NoteWin() {
        return [this](WinLevelWindow::eResult result, bool hasShare) {
            _answers.push_back(ToString(result) + (hasShare ? " shared" : ""));
        };
    }

    // Looks the badge up afresh on each call, so it can be polled while the animation runs; a
    // popup with an X2 part must be on top.
    float BadgeAlpha() const { return FindOnTop("X2")->GetComponent<Graphic>()->Alpha(); }
};

TEST_F(LevelResultTest, DoubleCreditsCountTheTotalUpThenLandTheBadgeThenDoubleTheTotal) {
    WinLevelWindow::Create(true, 100, 50, 2, {}, true, NoteWin());
    // By now the count has reached 100 + 50 = 150, while the badge has barely begun to appear.
    RunSeconds(0.6f);
    EXPECT_EQ(TextOnTop("Total/Amount"), "150");
    EXPECT_EQ(TextOnTop("Cleared/Amount"), "50");
    EXPECT_LT(BadgeAlpha(), 0.2f);
    EXPECT_FALSE(FindOnTop("Pearls")->IsActiveSelf());

    // Waits for the badge itself rather than for a fixed time, since the doubling is timed from
    // its landing. ASSERT ends the test here if it never lands, as the checks below would mean
    // nothing.
    ASSERT_TRUE(RunUntil([this] { return BadgeAlpha() == 1; }, 2));
    EXPECT_EQ(TextOnTop("Total/Amount"), "150");
    RunSeconds(0.55f);
    // Twice 150. The check above saw 150 with the badge already in place, so the doubling does
    // come after it.
    EXPECT_EQ(TextOnTop("Total/Amount"), "300");
}

TEST_F(LevelResultTest, WithNothingEarnedTheBadgeStaysClearAndTheTotalAtNought) {
    LoseLevelWindow::Create(0, 0, 4, true, Note<LoseLevelWindow::eResult>());
    // Long enough for the whole count and the badge to have played, had there been anything to
    // double.
    RunSeconds(3);
    EXPECT_EQ(BadgeAlpha(), 0);
    EXPECT_EQ(TextOnTop("Total/Amount"), "0");
    EXPECT_EQ(TextOnTop("Pearls/Amount"), "4");
}

TEST_F(LevelResultTest, TheLostTallyKeepsTheClearedBonusAtNought) {
    LoseLevelWindow::Create(620, 40, std::nullopt, false, Note<LoseLevelWindow::eResult>());
    RunSeconds(2);
    EXPECT_EQ(TextOnTop("Credits/Amount"), "620");
    EXPECT_EQ(TextOnTop("Cleared/Amount"), "0");
    // The 40 still counts towards the total, 620 + 40 = 660, though its own line reads 0.
    EXPECT_EQ(TextOnTop("Total/Amount"), "660");
    EXPECT_FALSE(FindOnTop("Pearls")->IsActiveSelf());
}

TEST_F(LevelResultTest, StarsBeyondTheImagesColourThemAllAndNoMore) {
    WinLevelWindow::Create(false, 1, 1, 2, {}, false, NoteWin());
    Settle();
    std::vector<float> alphas;
    for (SceneObject& star : FindOnTop("Stars")->Children()) {
        alphas.push_back(star.GetComponent<Graphic>()->Alpha());
    }
    // ElementsAre fixes the number of images as well as their alphas: three, the first two in full
    // colour and the last clear.
    EXPECT_THAT(alphas, ElementsAre(1, 1, 0));
    EXPECT_FALSE(FindOnTop("TwoButtons")->IsActiveSelf());
    EXPECT_FALSE(FindOnTop("Share")->IsActiveSelf());
}

TEST_F(LevelResultTest, AResultPopupAnswersEachPressAndClosesOnlyWhenLevelFlowSays) {
    const Ref<IWinLevelWindow> window = WinLevelWindow::Create(true, 10, 0, 1, {5, true}, false, NoteWin());
    // The hiding has to outlast the opening: after Settle the popup is open but its panel is still
    // at alpha 0.
    window->Hide();  // Usable before it opens.
    Settle();
    EXPECT_EQ(FindOnTop("Panel")->GetComponent<CanvasGroup>()->Alpha(), 0);
    window->Show();
    TapOnTop("Next");
    TapOnTop("Replay");
    // Escape gives the same answer as the Next button, hence the second NEXT. None of the three
    // presses closes the popup; that takes the Close call below.
    PressKey("Escape");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("NEXT", "REPLAY", "NEXT"));
    EXPECT_THAT(OpenPopups(), ElementsAre("WinLevelWindow"));

    window->Close();
    Settle();
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

TEST_F(LevelResultTest, TheKeyHasATextOfItsOwnAndAnyFoundItemMarksTheInventoryBusy) {
    for (const auto& [item, text] : {std::pair(model::eQuestItem::ITEM_1, "WND_FIND_QUEST_KEY_TEXT"),
                                     std::pair(model::eQuestItem::ITEM_2, "WND_FIND_QUEST_ITEM_TEXT")}) {
        // The in-process flag has to go up with this popup and down again when it closes, or the
        // second pass would start with it already set.
        FindQuestItemWindow::Create(item, NoteClosed());
        Settle();
        EXPECT_TRUE(FindQuestItemWindow::IsInProcess());
        EXPECT_EQ(TextOnTop("Message"), GetString(text));
        TapOnTop("Ok");
        Settle();
        EXPECT_FALSE(FindQuestItemWindow::IsInProcess());
    }
    EXPECT_THAT(_answers, ElementsAre("closed", "closed"));
}

}  // namespace
}  // namespace ottra::windows::test
