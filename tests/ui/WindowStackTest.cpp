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
    Ref<Window> Create(const std::string& name) {
        const auto window = Build(R"(
            <object from="kit/Popup">
              <edit name="Substrate"><SubstrateButton onClick="Window.CloseWindow"/></edit>
            </object>)")
                                .GetComponent<Window>();
        window->PushDifferedInit([=, this] { _story.push_back(name + " init"); });
        window->ev_OnAnimComplate().Subscribe(
            this, [=, this](eWindowAnimationMode mode) { _story.push_back(name + " " + ToString(mode)); });
        return window;
    }

    std::vector<std::string> _story;
};

TEST_F(WindowStackTest, OpensOneAtATimeAndEscapeClosesFromTheTopInBothOrientations) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(810, 1440)}) {
        Resize(width, height);
        _story.clear();
        const Ref<Window> lower = Create("lower");
        const Ref<Window> upper = Create("upper");
        RunFrames(5);
        PressKey("Escape");  // Ignored: a window is moving.
        RunSeconds(1);
        EXPECT_EQ(lower->GetComponent<CanvasGroup>()->Alpha(), 0);
        EXPECT_EQ(SceneObject::Find("Dark")->SiblingIndex(), upper->Object().SiblingIndex() - 1);

        PressKey("Escape");
        RunSeconds(1);
        EXPECT_FALSE(upper);
        EXPECT_TRUE(WindowManager::Inst()->IsBusy());
        EXPECT_FALSE(InputLock::IsGestureEnabled());

        PressKey("Escape");
        RunSeconds(1);
        EXPECT_THAT(_story, ElementsAre("lower init", "lower OPEN", "lower HIDE", "upper init", "upper OPEN",
                                        "lower SHOW", "upper CLOSE", "lower CLOSE"));
        EXPECT_FALSE(WindowManager::Inst()->IsBusy());
        EXPECT_TRUE(InputLock::IsGestureEnabled() && InputLock::IsGuiEnabled());
    }
}

TEST_F(WindowStackTest, AWindowClosedBeforeItOpenedStillOpensAndCallsEveryCloseCallbackOnce) {
    const Ref<Window> window = Create("hasty");
    window->CloseWindow([this] { _story.push_back("first"); });
    window->CloseWindow([this] { _story.push_back("second"); });
    RunSeconds(1);
    EXPECT_THAT(_story, ElementsAre("hasty init", "hasty OPEN", "hasty CLOSE", "first", "second"));
}

TEST_F(WindowStackTest, TheLockLayerAndTheCoverKeepTapsFromButtons) {
    SceneObject& button = Show(R"(<object from="kit/Button"/>)");
    int clicks = 0;
    button.GetComponent<QMButton>()->OnClick().Subscribe(this, [&clicks] { ++clicks; });

    InputLock::LockAll("Test");
    InputLock::LockAll("Test");
    Tap(OnScreen(button));
    InputLock::UnLockAll("Test");
    CameraFade::Inst()->FadeIn(0.1f);
    RunSeconds(1);
    Tap(OnScreen(button));
    EXPECT_EQ(clicks, 0);

    CameraFade::Inst()->FadeOut(0.1f);
    RunSeconds(1);
    Tap(OnScreen(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowStackTest, OneClearLockKeepsTheScreenFromDarkening) {
    InputLock::LockGui("Saving", InputLock::eBackground::BACKGROUND_LOADING_ICON);
    InputLock::LockGui("Saving");
    EXPECT_TRUE(SceneObject::Find("LockShade"));

    InputLock::LockGui("Moving");
    InputLock::LockKeyInput("Lesson");
    EXPECT_FALSE(SceneObject::Find("LockShade"));
    EXPECT_TRUE(SceneObject::Find("LockSpinner"));

    InputLock::UnLockAll_all();
    EXPECT_FALSE(SceneObject::Find("LockLayer"));
    EXPECT_FALSE(InputLock::IsKeyInputEnabled());
}

}  // namespace
}  // namespace ottra
