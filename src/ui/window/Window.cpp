/*
 * Carries one popup from waking to destruction, with flags that let calls arrive early or late. On
 * start it queues with the WindowManager, which then calls InitWindow, Animate, OnAnimComplete and
 * DestroyImmediatly in turn. Setup work and close requests made too soon are kept until the window
 * can act on them.
 */
#include "ui/window/Window.h"

#include "base/Log.h"
#include "engine/schema/Schema.h"
#include "ui/window/WindowManager.h"

namespace ottra {

void Window::Describe(Schema<Window>& schema) {
    schema.Field("windowMode", &Window::m_WindowMode);
    schema.Field("neverHide", &Window::m_NeverHide);
    schema.Handler("CloseWindow", static_cast<void (Window::*)()>(&Window::CloseWindow));
}

Ref<WindowManager> Window::GetWManager() {
    return WindowManager::Inst();
}

void Window::OnWake() {
    m_WinAnim = GetComponent<WindowAnimator>();
    if (!m_WinAnim) {
        m_WinAnim = &Object().AddComponent<WindowAnimatorDefault>();
    }
}

void Window::OnStart() {
    Object().SetActive(false);
    GetWManager()->RegisterWindow(*this);
    _isRegistered = true;
    // A close asked for before this point still goes through both queues, and as the manager
    // serves openings first, the window opens before it closes.
    if (m_IsCallCloseWindow) {
        GetWManager()->UnregisterWindow(*this);
    }
}

void Window::PushDifferedInit(IDefferedMethod method) {
    if (m_IsCallWindowInit) {
        method();
    } else {
        m_DefferedInit.push_back(std::move(method));
    }
}

void Window::CloseWindow(std::function<void()> onWindowClose) {
    if (m_IsDestroy) {
        if (onWindowClose) {
            onWindowClose();
        }
        return;
    }
    if (onWindowClose) {
        m_OnWindowClose.Subscribe(this, std::move(onWindowClose));
    }
    // A request made before the window has queued is passed on when it does.
    if (!std::exchange(m_IsCallCloseWindow, true) && _isRegistered) {
        GetWManager()->UnregisterWindow(*this);
    }
}

void Window::InitWindow() {
    Object().SetActive(true);
    // Set before the stored methods run, so that a method which pushes another has it run at once,
    // not added to a list that is no longer read.
    m_IsCallWindowInit = true;
    for (const IDefferedMethod& method : std::exchange(m_DefferedInit, {})) {
        RunGuarded(Object().Name(), method);  // A faulty popup must not stall the stack.
    }
}

WindowAnimateHandler Window::Animate(eWindowAnimationMode mode, float time) {
    // The empty handle counts as complete, so the manager still calls OnAnimComplete and
    // m_IsWindowHidden changes although the window stays visible.
    if (m_NeverHide && (mode == eWindowAnimationMode::HIDE || mode == eWindowAnimationMode::SHOW)) {
        return {};
    }
    m_OnAnimStart.Raise(mode);
    for (const auto& behaviour : Object().GetComponents<AdditionalInteractBehaviour>()) {
        behaviour->StartInterract(mode, time);
    }
    return m_WinAnim->Animate(mode, time);
}

void Window::OnAnimComplete(eWindowAnimationMode mode) {
    m_IsWindowHidden = mode == eWindowAnimationMode::CLOSE || mode == eWindowAnimationMode::HIDE;
    m_OnAnimComplate.Raise(mode);
}

void Window::DestroyImmediatly() {
    // The flag goes up before the event, so a listener that calls CloseWindow gets its callback
    // run at once, and a second call here does nothing.
    if (!std::exchange(m_IsDestroy, true)) {
        RunGuarded(Object().Name(), [this] { m_OnWindowClose.Raise(); });
        Object().Destroy();
    }
}

}  // namespace ottra
