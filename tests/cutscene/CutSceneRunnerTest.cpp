/*
 * Plays whole cut scenes by taps and elapsed time, and checks the stage, the input locks and the
 * end callback. Start creates a scene and the fixture's _end and _endCount record its callback.
 * RunSeconds then carries it through the chapter card, if it has one, the bars, the first portrait
 * and the lines, so each wait depends on the stages before it. A Ref to a scene turns empty once
 * the scene is destroyed, which is how the tests see that it has gone.
 */
#include <gmock/gmock.h>

#include "cutscene/CutSceneCharacter.h"
#include "cutscene/CutSceneIntro.h"
#include "cutscene/CutSceneScript.h"
#include "cutscene/CutSceneTest.h"
#include "cutscene/CutSceneText.h"
#include "engine/layout/Canvas.h"
#include "engine/text/Label.h"
#include "ui/InputLock.h"

namespace ottra {
namespace {

class CutSceneRunnerTest : public test::CutSceneTest {
protected:
    /// The seconds from the start of an opening to its bars: the card's fade-in and hold.
    static constexpr float CARD_TIME = 2.4f;

    static bool IsScreenFree() { return InputLock::IsGuiEnabled() && InputLock::IsGestureEnabled(); }
};

TEST_F(CutSceneRunnerTest, EverySceneShowsEachLineWithItsSpeakerInPlaceAndCallsBackOnceAfterItsLastLine) {
    for (const SceneScript& script : SceneScript::All()) {
        SCOPED_TRACE(script.LayoutName());
        // All scenes share one fixture and Start does not clear these, so the previous scene's
        // callback would otherwise count for this one.
        _end.reset();
        _endCount = 0;
        const Ref<CutSceneManager> scene = Start(script.LayoutName());
        ASSERT_TRUE(scene);
        RunSeconds((script.part == 1 ? CARD_TIME : 0) + CutSceneManager::SHOW_HIDE_TIME + 0.1f);
        TapScreen();  // Held off while the first portrait comes in.
        RunSeconds(CutSceneManager::SHOW_FIRST_TEXT_DELAY_TIME);
        for (int line = 0; line < script.LineCount(); ++line) {
            const SceneScript::Line& said = line == 0 ? script.opening : script.lines[line - 1];
            RunSeconds(1.2f);  // The longest change of stage, and the face's fade.
            ASSERT_TRUE(scene->CurrentText()) << "line " << line;
            const CutSceneCharacter& speaker = scene->Characters().Get(said.speaker);
            EXPECT_EQ(speaker.GetTransform().LocalPosition(), speaker.EndPosition()) << "line " << line;
            // "Default" stands for the bare portrait with no face image over it; any other name in
            // a script must produce one, so a misspelt emotion fails here.
            EXPECT_EQ(static_cast<bool>(speaker.CurrentEmotion()), said.emotion != "Default")
                << "line " << line << ", " << said.speaker << " " << said.emotion;
            FinishLine(scene);
            EXPECT_EQ(_endCount, 0);
            TapScreen();
        }
        // After the last tap the scene waits out the close delay and then takes its bars away. The
        // callback belongs after both, and the extra 0.1 seconds leaves room for the frame that
        // delivers it.
        RunSeconds(CutSceneManager::CLOSE_DELAY_TIME);
        EXPECT_EQ(_endCount, 0);
        RunSeconds(CutSceneManager::SHOW_HIDE_TIME + 0.1f);
        EXPECT_EQ(_endCount, 1);
        // An empty optional does not equal false, so this also fails if the callback never came.
        EXPECT_EQ(_end, false);
        EXPECT_FALSE(scene);
        EXPECT_TRUE(IsScreenFree());
    }
}

TEST_F(CutSceneRunnerTest, SkipClosesTheSceneAndItsPortraitsLeaveASecondLater) {
    const Ref<CutSceneManager> scene = Start("CutScene_4_2");
    RunSeconds(CutSceneManager::SHOW_HIDE_TIME + CutSceneManager::SHOW_FIRST_TEXT_DELAY_TIME + 0.5f);
    Ref<SceneObject> skip = scene->CurrentText()->Object().FindDescendant("Skip");
    ASSERT_TRUE(skip && skip->IsActiveInHierarchy());
    EXPECT_FALSE(scene->CurrentText()->Object().FindDescendant("Share")->IsActiveSelf());
    // This is a plain reference into the scene, so it may be read only while the scene still
    // stands, unlike the Ref above.
    const CutSceneCharacter& ottra = scene->Characters().Get("OTTRA");
    Tap(OnScreen(*skip));
    // The checks fall at 0.9, 1.2 and 1.5 seconds after the tap. At 0.9 the dialog box has gone
    // but the portrait is still in place and the screen locked; the callback has to come between
    // 1.2 and 1.5.
    RunSeconds(0.9f);
    EXPECT_FALSE(scene->CurrentText());
    EXPECT_FALSE(IsScreenFree());
    EXPECT_EQ(ottra.GetTransform().LocalPosition(), ottra.EndPosition());
    RunSeconds(0.3f);
    EXPECT_EQ(_endCount, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(_endCount, 1);
    EXPECT_EQ(_end, false);
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(CutSceneRunnerTest, EverySceneEndsOnSkipFromItsFirstLineAndCallsBackOnceWithTheScreenFree) {
    for (const SceneScript& script : SceneScript::All()) {
        SCOPED_TRACE(script.LayoutName());
        _end.reset();
        _endCount = 0;
        const Ref<CutSceneManager> scene = Start(script.LayoutName());
        ASSERT_TRUE(scene);
        RunSeconds((script.part == 1 ? CARD_TIME : 0) + CutSceneManager::SHOW_HIDE_TIME +
                   CutSceneManager::SHOW_FIRST_TEXT_DELAY_TIME + 0.5f);
        ASSERT_TRUE(scene->CurrentText());
        const Ref<SceneObject> skip = scene->CurrentText()->Object().FindDescendant("Skip");
        ASSERT_TRUE(skip && skip->IsActiveInHierarchy());
        Tap(OnScreen(*skip));
        RunSeconds(1.5f);
        EXPECT_EQ(_endCount, 1);
        EXPECT_EQ(_end, false);
        EXPECT_FALSE(scene);
        EXPECT_TRUE(IsScreenFree());
        // A further second gives a second, late callback the time to show itself.
        RunSeconds(1);
        EXPECT_EQ(_endCount, 1);
    }
}

TEST_F(CutSceneRunnerTest, OnlyTheLastLineOffersTheShareSwitchAndTheCallbackGetsItsState) {
    const Ref<CutSceneManager> scene = Start("CutScene_9_2", false, true);
    RunSeconds(CutSceneManager::SHOW_HIDE_TIME + CutSceneManager::SHOW_FIRST_TEXT_DELAY_TIME + 0.5f);
    for (int line = 0; line < 3; ++line) {
        const Ref<CutSceneText> box = scene->CurrentText();
        const bool isLast = line == 2;
        EXPECT_EQ(box->Object().FindDescendant("Share")->IsActiveSelf(), isLast) << line;
        // Share takes the place of Skip on the last line, so exactly one of the two is active on
        // each line.
        EXPECT_EQ(box->Object().FindDescendant("Skip")->IsActiveSelf(), !isLast) << line;
        FinishLine(scene);
        if (!isLast) {
            TapScreen();
            RunSeconds(0.5f);
        }
    }
    // The switch starts on. That matters for the end of the test: without the tap the scene would
    // report true, so the false in the callback proves that the switch's state was passed on.
    EXPECT_TRUE(scene->IsShare());
    Tap(OnScreen(*scene->CurrentText()->Object().FindDescendant("Switch")));
    EXPECT_FALSE(scene->IsShare());
    TapScreen();
    RunSeconds(1.5f);
    EXPECT_EQ(_end, false);
}

TEST_F(CutSceneRunnerTest, OnlyAnOpeningWithATitleHasTheChapterCardAndOnTopBothCoverThePopups) {
    const Ref<CutSceneManager> opening = Start("CutScene_3_1", true);
    const Ref<SceneObject> card = SceneObject::Find("CutSceneIntro");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetComponent<Canvas>()->SortingOrder(), CutSceneManager::ON_TOP_SORTING_ORDER);
    EXPECT_EQ(opening->GetComponent<Canvas>()->SortingOrder(), CutSceneManager::ON_TOP_SORTING_ORDER);
    EXPECT_EQ(card->FindDescendant("Chapter")->GetComponent<Label>()->Text(), "Chapter 3");
    EXPECT_EQ(card->FindDescendant("Title")->GetComponent<Label>()->Text(), "How to See");
    // This stops at 2.2 seconds, just short of the card's 2.4, and the next 0.4 goes past it to
    // 2.6, so the two lock checks sit on either side of the moment the bars begin.
    RunSeconds(CARD_TIME - 0.2f);
    EXPECT_TRUE(IsScreenFree());  // The scene has not begun: its bars take the lock.
    RunSeconds(0.4f);
    EXPECT_FALSE(IsScreenFree());
    RunSeconds(1.0f);
    EXPECT_FALSE(card);

    const Ref<CutSceneManager> closing = Start("CutScene_3_2");
    RunFrames();
    // The search is by name over the live objects, so it means something only because the
    // opening's card was seen to be gone above.
    EXPECT_FALSE(SceneObject::Find("CutSceneIntro"));
    EXPECT_NE(closing->GetComponent<Canvas>()->SortingOrder(), CutSceneManager::ON_TOP_SORTING_ORDER);
    EXPECT_FALSE(IsScreenFree());
}

// Destroying the object bypasses the normal closing, so the teardown itself has to release
// whatever locks the scene holds at that age. A lock left by one pass would keep the screen
// blocked and fail the check, which prints the age.
TEST_F(CutSceneRunnerTest, ASceneDestroyedMidwayLeavesNoLockBehind) {
    for (const float seconds : {0.1f, 0.5f, 1.0f, 2.1f}) {
        const Ref<CutSceneManager> scene = Start("CutScene_11_2");
        RunSeconds(seconds);
        scene->Object().Destroy();
        RunFrames(2);
        EXPECT_TRUE(IsScreenFree()) << seconds;
    }
}

// Two locks are undone by one unlock, so this is a flag and not a count. It is static and outlives
// the test, which therefore has to end with it unlocked.
TEST(CutSceneLockTest, TheLevelStartsFlagHoldsUntilUnlocked) {
    EXPECT_FALSE(CutSceneManager::IsLocked());
    CutSceneManager::LockCutScene();
    CutSceneManager::LockCutScene();
    EXPECT_TRUE(CutSceneManager::IsLocked());
    CutSceneManager::UnlockCutScene();
    EXPECT_FALSE(CutSceneManager::IsLocked());
}

}  // namespace
}  // namespace ottra
