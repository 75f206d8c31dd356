/*
 * Runs a stack of popups from two queues, one of windows to open and one of windows to close. Each
 * frame, if nothing is moving, it takes one entry, reorders the children and starts the animations
 * as routines. Play counts those routines, and the count holds back the next change. Input locks
 * are worked out afresh from the queues, the stack and that count.
 */
#include "ui/window/WindowManager.h"

#include "base/Assert.h"
#include "base/Numbers.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "ui/InputLock.h"

namespace ottra {
namespace {

constexpr auto LOCK_ID = "WindowManager";

// The queue must not be empty. The reference is copied out before pop_front destroys the element.
Ref<Window> TakeFirst(std::deque<Ref<Window>>& queue) {
    Ref<Window> first = queue.front();
    queue.pop_front();
    return first;
}

}  // namespace

void WindowManager::Describe(Schema<WindowManager>& schema) {
    schema.Field("animateTime", &WindowManager::m_InteractiveAnimateTime);
    schema.Field("dark", &WindowManager::m_Dark);
}

void WindowManager::OnWake() {
    if (Assert::Check(!m_Inst, "Incorrect behaviour")) {
        m_Inst = this;
    }
}

void WindowManager::OnDestroy() {
    Assert::Check(m_Inst == this, "Incorrect behaviour");
}

void WindowManager::OnFrame() {
    TryExecInteract();
    InputLockProc();
}

SceneObject& WindowManager::Instantiate(const SceneObject& obj) {
    return Clone(obj, Object());
}

void WindowManager::RegisterWindow(Window& window) {
    // A layout made outside any canvas is sized in interface units, so it keeps its own scale, not its size in the
    // world.
    window.Object().SetParent(Object());
    window.GetTransform().SetLocalPosition({});
    m_WindowsRegister.emplace_back(&window);
    // Locks input in the same call, without waiting for the next frame, so no further tap slips in
    // before the window opens.
    InputLockProc();
}

void WindowManager::UnregisterWindow(Window& window) {
    m_WindowsUnregister.emplace_back(&window);
    InputLockProc();
}

bool WindowManager::AreWindowsPresent() const {
    return !m_Windows.empty() || !m_WindowsRegister.empty() || !m_WindowsUnregister.empty();
}

void WindowManager::TryExecInteract() {
    if (_animations > 0) {
        return;
    }
    if (!m_WindowsRegister.empty()) {
        // Must come before OpenNext, which puts the new window on top; afterwards this would hide
        // the new one.
        SetTopHidden(true);
        OpenNext();
    } else if (!m_WindowsUnregister.empty()) {
        // CloseNext takes the window off the stack first, so the one shown next is the new top. If
        // a covered window closes, the top is already visible and only its completion is reported.
        CloseNext();
        SetTopHidden(false);
    }
}

void WindowManager::OpenNext() {
    const Ref<Window> window = TakeFirst(m_WindowsRegister);
    m_Windows.push_back(window);
    RecalcLayers();
    window->InitWindow();
    StartRoutine(Play(window, eWindowAnimationMode::OPEN));
}

void WindowManager::CloseNext() {
    const Ref<Window> window = TakeFirst(m_WindowsUnregister);
    std::erase(m_Windows, window);
    RecalcLayers();
    // A hidden window has nothing to animate, so it is finished and destroyed directly.
    if (window->pr_IsWindowHidden()) {
        Finish(*window, eWindowAnimationMode::CLOSE);
    } else {
        StartRoutine(Play(window, eWindowAnimationMode::CLOSE));
    }
}

void WindowManager::SetTopHidden(bool isHidden) {
    if (m_Windows.empty()) {
        return;
    }
    const auto mode = isHidden ? eWindowAnimationMode::HIDE : eWindowAnimationMode::SHOW;
    if (m_Windows.back()->pr_IsWindowHidden() == isHidden) {
        Finish(*m_Windows.back(), mode);
    } else {
        StartRoutine(Play(m_Windows.back(), mode));
    }
}

// The window is taken by value because the routine outlives the caller's local reference and the
// vector element it may come from.
Routine WindowManager::Play(Ref<Window> window, eWindowAnimationMode mode) {
    ++_animations;  // Before the animation starts, so that its listeners already see the stack moving.
    const WindowAnimateHandler animation = window->Animate(mode, m_InteractiveAnimateTime);
    while (animation.IsRunning()) {
        co_await NextFrame{};
    }
    // Lowered before Finish, so listeners to the completion no longer count this animation as
    // running.
    --_animations;
    Finish(*window, mode);
}

void WindowManager::Finish(Window& window, eWindowAnimationMode mode) {
    window.OnAnimComplete(mode);
    if (mode == eWindowAnimationMode::CLOSE) {
        window.DestroyImmediatly();
    }
}

void WindowManager::RecalcLayers() {
    for (int i = 0; i < Count(m_Windows); ++i) {
        m_Windows[i]->Object().SetSiblingIndex(i);
    }
    if (m_Dark) {
        m_Dark->SetActive(!m_Windows.empty());
        // Placing the backdrop at the top window's index pushes that window up by one: with A, B
        // and C open, the order becomes A, B, backdrop, C. The lower bound covers an empty stack.
        m_Dark->SetSiblingIndex(std::max(Count(m_Windows) - 1, 0));
    }
}

// Gestures stay locked while any window exists, but the interface only while a change is queued or
// running, so an open popup can take taps. A lock is requested only when input is still enabled;
// if something else holds it, the check each frame tries again later.
void WindowManager::InputLockProc() {
    if (!AreWindowsPresent()) {
        InputLock::UnLockGesture(LOCK_ID);
    } else if (InputLock::IsGestureEnabled()) {
        InputLock::LockGesture(LOCK_ID);
    }

    if (m_WindowsRegister.empty() && m_WindowsUnregister.empty() && _animations == 0) {
        InputLock::UnLockGui(LOCK_ID);
    } else if (InputLock::IsGuiEnabled()) {
        InputLock::LockGui(LOCK_ID);
    }
}

}  // namespace ottra
