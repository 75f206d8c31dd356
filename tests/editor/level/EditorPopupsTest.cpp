/*
 * Opens the level editor's popups from their templates and drives them with simulated time, taps
 * and typing. Create makes a popup from a template and takes the callback that receives the
 * answer; a Ref to the popup turns false once it is gone, which is how the tests see it close.
 * Frames are run after creation and before a tap, since taps are aimed at screen positions and
 * need the layout to be in place.
 */
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "editor/level/Components.h"
#include "editor/level/EditorPopups.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/widgets/TextInput.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

namespace ottra::editor::level::Popup {
namespace {

/// The editor's popup templates as the editor's scene holds them.
class EditorPopupsTest : public test::UiTest {
protected:
    EditorPopupsTest() : UiTest(RegisterComponents) {
        _popups = &Build(R"(<object from="editor/Popups"/>)");
        // Lays the templates out once before a test copies from them.
        RunFrames();
    }

    template <class Popup>
    const Popup& Template(std::string_view name) const {
        return *_popups->FindChild(name)->GetComponent<Popup>();
    }
    void TapOn(const Component& popup, std::string_view path) { Tap(OnScreen(*popup.Object().FindChild(path))); }
    /// Below the popup's panel, where only its backdrop lies.
    void TapBeside(const Component& popup) { Tap(OnScreen(popup.Object()) - Vec2(0, 250)); }

    Ref<SceneObject> _popups;
};

TEST_F(EditorPopupsTest, AMessageFadesInStaysAndFadesOutOrGoesAtOnceOnATap) {
    int closed = 0;
    const Ref<MessagePopup> message =
        Template<MessagePopup>("Message").Create(true, "Save error\nNo", [&] { ++closed; });
    const CanvasGroup& group = *message->GetComponent<CanvasGroup>();
    // Half of the fade-in: it lasts 0.25 seconds, so the alpha is near 0.5. The tolerance allows
    // for time advancing in frames.
    RunSeconds(0.125f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.1f);
    // Now at 2.25 seconds, the end of the two seconds at full alpha. The fade-out is half done at
    // 2.375 and over at 2.5, so the step to 2.625 finds the popup gone.
    RunSeconds(0.125f + 2);
    EXPECT_EQ(group.Alpha(), 1);
    RunSeconds(0.125f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.1f);
    EXPECT_EQ(closed, 0);
    RunSeconds(0.25f);
    EXPECT_FALSE(message);
    EXPECT_EQ(closed, 1);

    // Two at once fade each on its own; a tap during the fade-in takes only the one tapped.
    const Ref<MessagePopup> first = Template<MessagePopup>("Message").Create(true, "One", [&] { ++closed; });
    RunSeconds(1);
    const Ref<MessagePopup> second = Template<MessagePopup>("Message").Create(true, "Two", [&] { ++closed; });
    RunFrames();
    // The second message is only a few frames old here, still fading in, while the first has been
    // up for a second.
    TapBeside(*second);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(closed, 2);
    // Takes the first message to about 3 seconds, past its 2.5 in total.
    RunSeconds(2);
    EXPECT_FALSE(first);
    EXPECT_EQ(closed, 3);
}

TEST_F(EditorPopupsTest, TheCopyToPopupAnswersAWholeNumberOrNoneAndKeepsAskingAfterText) {
    std::vector<std::optional<int>> answers;
    const auto answer = [&answers](std::optional<int> number) { answers.push_back(number); };
    Ref<CloneToPopup> popup = Template<CloneToPopup>("CloneTo").Create(answer);
    RunFrames();
    TapOn(*popup, "Panel/Number");
    Type("twelve");
    {
        // Captures the log for this tap alone; the inner scope ends the capture before the test
        // goes on.
        const test::LogCapture log;
        TapOn(*popup, "Panel/Export");
        EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("Incorrect text value")));
    }
    ASSERT_TRUE(popup);
    // Text that is not a number resets the field to 0, keeps the popup open and sends no answer.
    EXPECT_EQ(popup->Object().FindChild("Panel/Number")->GetComponent<TextInput>()->Text(), "0");
    EXPECT_TRUE(answers.empty());
    TapOn(*popup, "Panel/Number");
    Type("12");
    TapOn(*popup, "Panel/Export");
    EXPECT_FALSE(popup);

    popup = Template<CloneToPopup>("CloneTo").Create(answer);
    RunFrames();
    // Leaving by the backdrop still answers, with no number, so a caller hears back either way.
    TapBeside(*popup);
    EXPECT_FALSE(popup);
    EXPECT_THAT(answers, testing::ElementsAre(12, std::nullopt));
}

TEST_F(EditorPopupsTest, AQuestionIsConfirmedOnlyByItsButton) {
    std::vector<bool> answers;
    const auto answer = [&answers](bool isConfirmed) { answers.push_back(isConfirmed); };
    Ref<ConfirmPopup> popup = Template<ConfirmPopup>("Confirm").Create("Level 7 is already exist", answer);
    RunFrames();
    // Dismissing the question counts as a refusal and answers false, where the copy-to popup gives
    // an empty value.
    TapBeside(*popup);
    popup = Template<ConfirmPopup>("Confirm").Create("Level 7 is already exist", answer);
    RunFrames();
    TapOn(*popup, "Panel/ConfirmButton");
    EXPECT_FALSE(popup);
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace ottra::editor::level::Popup
