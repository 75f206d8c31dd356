/*
 * Drives stacked popup windows, the input locks and the camera fade through simulated frames, key
 * presses and taps. Windows made by the fixture append their deferred init and finished animations
 * to `_story`, so a test can check one ordered list instead of separate states. Creating or
 * closing a window does not act at once: the results appear while RunFrames or RunSeconds moves
 * time on, so a test has to run time before it checks them. A Ref turns false once its object is
 * gone, which is how the tests see that a window was destroyed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/layout/CanvasGroup.h"
#include "support/UiTest.h"
#include "ui/CameraFade.h"
#include "ui/InputLock.h"
#include "ui/buttons/QMButton.h"
#include "ui/window/WindowManager.h"

namespace ottra {
namespace {

using testing::ElementsAre;

class WindowStackTest : public test::UiTest, public Lifetime {
protected:
    /// A popup that writes what happens to it into `_story`.
    Ref<Window> Create(const std::string& name, const std::string& windowFields = "") {
        // The fields land inside the Window tag as raw attributes, so neverHide="true" becomes
        // part of the markup; the empty default leaves the tag without extras.
        const auto window = Build(fmt::format(R"(
            <object from="kit/Popup">
              <Window {}/>
              <edit name="Substrate"><SubstrateButton onClick="Window.CloseWindow"/></edit>
            </object>)",
                                              windowFields))
                                .GetComponent<Window>();
        // The lambdas copy `name`, because they run after Create has returned and the caller's
        // string may be gone by then.
        window->PushDifferedInit([=, this] { _story.push_back(name + " init"); });
        window->ev_OnAnimComplate().Subscribe(
            this, [=, this](eWindowAnimationMode mode) { _story.push_back(name + " " + ToString(mode)); });
        return window;
    }

    std::vector<std::string> _story;
};

TEST_F(WindowStackTest, OpensOneAtATimeAndEscapeClosesFromTheTopInBothOrientations) {
    // One landscape and one portrait size. The second pass reuses the same scene, so the first has
    // to leave no window behind.
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(810, 1440)}) {
        Resize(width, height);
        _story.clear();
        const Ref<Window> lower = Create("lower");
        const Ref<Window> upper = Create("upper");
        // Five frames are enough for the lower window to start moving but not to finish, which is
        // the state in which Escape has to be ignored.
        RunFrames(5);
        PressKey("Escape");  // Ignored: a window is moving.
        RunSeconds(1);
        EXPECT_EQ(lower->GetComponent<CanvasGroup>()->Alpha(), 0);
        // The shade sits directly beneath the top window among its siblings, so it darkens
        // whatever lies lower in the stack.
        EXPECT_EQ(SceneObject::Find("Dark")->SiblingIndex(), upper->Object().SiblingIndex() - 1);

        PressKey("Escape");
        RunSeconds(1);
        EXPECT_FALSE(upper);
        // The lower window is still up, so the manager stays busy and gestures stay locked until
        // the stack is empty.
        EXPECT_TRUE(WindowManager::Inst()->IsBusy());
        EXPECT_FALSE(InputLock::IsGestureEnabled());

        PressKey("Escape");
        RunSeconds(1);
        // The upper window is initialised only after the lower one has opened and hidden, though
        // both were created together. On the way back the lower one is shown before the upper one
        // reports its close.
        EXPECT_THAT(_story, ElementsAre("lower init", "lower OPEN", "lower HIDE", "upper init", "upper OPEN",
                                        "lower SHOW", "upper CLOSE", "lower CLOSE"));
        EXPECT_FALSE(WindowManager::Inst()->IsBusy());
        EXPECT_TRUE(InputLock::IsGestureEnabled() && InputLock::IsGuiEnabled());
    }
}

TEST_F(WindowStackTest, AWindowClosedBeforeItOpenedStillOpensAndCallsEveryCloseCallbackOnce) {
    const Ref<Window> window = Create("hasty");
    // Both calls come before any frame has run. The close waits for the opening, and the second
    // call adds its callback without causing a second CLOSE.
    window->CloseWindow([this] { _story.push_back("first"); });
    window->CloseWindow([this] { _story.push_back("second"); });
    RunSeconds(1);
    EXPECT_THAT(_story, ElementsAre("hasty init", "hasty OPEN", "hasty CLOSE", "first", "second"));
}

TEST_F(WindowStackTest, OpeningsGoFirstAndACoveredWindowClosesWithoutAnimation) {
    const Ref<Window> lower = Create("lower", R"(neverHide="true")");
    std::vector<std::string> lowerStarts;
    // Start events go to a list of their own: an animation that is skipped reports its completion
    // in `_story` but no start here.
    lower->ev_OnAnimStart().Subscribe(this, [&](eWindowAnimationMode mode) { lowerStarts.push_back(ToString(mode)); });
    RunSeconds(1);
    const Ref<Window> upper = Create("upper");
    RunSeconds(1);
    EXPECT_TRUE(lower->pr_IsWindowHidden());
    EXPECT_EQ(lower->GetComponent<CanvasGroup>()->Alpha(), 1);  // Still in view under the upper one.

    // The close is asked for before the third window exists, yet the third opens first and "lower
    // CLOSE" comes after "third OPEN".
    lower->CloseWindow();
    const Ref<Window> third = Create("third");
    RunSeconds(1);
    EXPECT_FALSE(lower);
    EXPECT_THAT(WindowManager::Inst()->OpenWindows(), ElementsAre(upper, third));
    EXPECT_THAT(_story, ElementsAre("lower init", "lower OPEN", "lower HIDE", "upper init", "upper OPEN", "upper HIDE",
                                    "third init", "third OPEN", "lower CLOSE", "third SHOW"));
    // HIDE and CLOSE are in `_story` but not here, so the lower window went through both without
    // animating.
    EXPECT_THAT(lowerStarts, ElementsAre("OPEN"));
}

TEST_F(WindowStackTest, TheLockLayerAndTheCoverKeepTapsFromButtons) {
    SceneObject& button = Show(R"(<object from="kit/Button"/>)");
    int clicks = 0;
    button.GetComponent<QMButton>()->OnClick().Subscribe(this, [&clicks] { ++clicks; });

    // Locked twice under one name and released once. The last tap counts only if that single
    // release undid both locks.
    InputLock::LockAll("Test");
    InputLock::LockAll("Test");
    Tap(OnScreen(button));
    InputLock::UnLockAll("Test");
    CameraFade::Inst()->FadeIn(0.1f);
    RunSeconds(1);
    // No lock named "Test" is left at this point, so it is the finished fade that keeps this tap
    // from the button.
    Tap(OnScreen(button));
    EXPECT_EQ(clicks, 0);

    CameraFade::Inst()->FadeOut(0.1f);
    RunSeconds(1);
    Tap(OnScreen(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowStackTest, AFadeReplacesTheOneUnderWayAndACoverKeepsItsLocksUntilTheNextFadeOut) {
    const Ref<CameraFade> fade = CameraFade::Inst();
    std::vector<std::string> story;
    fade->FadeIn(0.3f, [&story] { story.push_back("in"); });
    RunSeconds(0.1f);
    // Called 0.1 s into a 0.3 s fade. The cover jumps to full alpha, the lock changes its name,
    // and the replaced fade's callback is dropped, so "in" never reaches the story.
    fade->FadeOut(0.3f, [&story] { story.push_back("out"); });
    EXPECT_EQ(SceneObject::Find("Cover")->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(InputLock::IsGuiLockWith("CAMERA_FADE_IN"));
    EXPECT_TRUE(InputLock::IsGuiLockWith("CAMERA_FADE_OUT"));
    RunSeconds(1);
    EXPECT_THAT(story, ElementsAre("out"));
    EXPECT_FALSE(SceneObject::Find("Cover"));

    // A zero length finishes inside the call: the callback has run before any frame does.
    fade->FadeIn(0, [&story] { story.push_back("covered at once"); });
    EXPECT_THAT(story, ElementsAre("out", "covered at once"));
    RunSeconds(1);
    // The second that has passed shows that the locks don't time out; they last until the FadeOut
    // below.
    EXPECT_FALSE(InputLock::IsGestureEnabled() || InputLock::IsGuiEnabled() || InputLock::IsMouseWheelEnabled());
    fade->FadeOut(0);
    EXPECT_TRUE(InputLock::IsGestureEnabled() && InputLock::IsGuiEnabled() && InputLock::IsMouseWheelEnabled());
}

TEST_F(WindowStackTest, TheCoversCrestShowsOnlyWhileTheCoverIsNearlyOpaque) {
    const Ref<CameraFade> fade = CameraFade::Inst();
    const auto alphaOf = [](const char* name) { return SceneObject::Find(name)->GetComponent<CanvasGroup>()->Alpha(); };
    fade->FadeIn(0.3f);
    // Halfway through the fade the cover is already past 0.3, but that is not opaque enough for
    // the crest.
    RunSeconds(0.15f);
    EXPECT_GT(alphaOf("Cover"), 0.3f);
    EXPECT_EQ(alphaOf("Crest"), 0);
    RunSeconds(1);
    EXPECT_EQ(alphaOf("Crest"), 1);

    // A reveal keeps its length, and the crest is gone before the picture shows through.
    fade->FadeOut(0.3f);
    RunSeconds(0.1f);
    EXPECT_GT(alphaOf("Cover"), 0.5f);
    EXPECT_EQ(alphaOf("Crest"), 0);
    // This makes 0.25 s of the 0.3 s reveal, so the cover must still exist; the next 0.1 s takes
    // it past the end.
    RunSeconds(0.15f);
    EXPECT_TRUE(SceneObject::Find("Cover"));
    RunSeconds(0.1f);
    EXPECT_FALSE(SceneObject::Find("Cover"));
}

TEST_F(WindowStackTest, OneClearLockKeepsTheScreenFromDarkening) {
    InputLock::LockGui("Saving", InputLock::eBackground::BACKGROUND_LOADING_ICON);
    // Repeating a name without a background does not turn its lock into a clear one: the shade
    // stays.
    InputLock::LockGui("Saving");
    EXPECT_TRUE(SceneObject::Find("LockShade"));

    // A clear lock under another name removes the shade, while the spinner that "Saving" asked for
    // stays.
    InputLock::LockGui("Moving");
    InputLock::LockKeyInput("Lesson");
    EXPECT_FALSE(SceneObject::Find("LockShade"));
    EXPECT_TRUE(SceneObject::Find("LockSpinner"));

    InputLock::UnLockAll_all();
    EXPECT_FALSE(SceneObject::Find("LockLayer"));
    // Despite its name, UnLockAll_all leaves the key input lock taken by "Lesson" in place.
    EXPECT_FALSE(InputLock::IsKeyInputEnabled());
}

}  // namespace
}  // namespace ottra
