#pragma once

#include <functional>
#include <vector>

#include "base/EnumNames.h"
#include "base/Event.h"
#include "core/deferred/DefferedMethod.h"
#include "engine/scene/Component.h"
#include "ui/window/WindowAnimator.h"

namespace ottra {

class WindowManager;

/// Only stored: the stack treats all modes alike.
enum class eWindowMode { NORMAL, MODAL, DIFFERED };
constexpr auto EnumNames(eWindowMode) {
    return NamesInOrder<eWindowMode>("NORMAL", "MODAL", "DIFFERED");
}

/// The root of a popup. Once started it switches itself off and queues with the scene's `WindowManager`, which opens it
/// when its turn comes and destroys it after it has closed.
class Window final : public Component {
public:
    static void Describe(Schema<Window>& schema);

    /// `method` runs just before the window opens, or now if it is open already.
    void PushDifferedInit(IDefferedMethod method);

    /// Asks to be closed; only the first request counts. Every `onWindowClose` runs after the closing animation, or
    /// now if that is over.
    void CloseWindow(std::function<void()> onWindowClose);
    void CloseWindow() { CloseWindow({}); }
    bool IsClosing() const { return m_IsCallCloseWindow; }

    const Event<eWindowAnimationMode>& ev_OnAnimStart() const { return m_OnAnimStart; }
    const Event<eWindowAnimationMode>& ev_OnAnimComplate() const { return m_OnAnimComplate; }
    const Event<>& ev_OnWindowClose() const { return m_OnWindowClose; }

    eWindowMode pr_WindowMode() const { return m_WindowMode; }
    /// Covered by another window, or closed.
    bool pr_IsWindowHidden() const { return m_IsWindowHidden; }
    static Ref<WindowManager> GetWManager();

private:
    friend class WindowManager;

    void OnWake() override;
    void OnStart() override;

    void InitWindow();
    WindowAnimateHandler Animate(eWindowAnimationMode mode, float time);
    void OnAnimComplete(eWindowAnimationMode mode);
    void DestroyImmediatly();

    eWindowMode m_WindowMode = eWindowMode::NORMAL;
    bool m_NeverHide = false;  ///< Stays in view under a later window.
    Event<eWindowAnimationMode> m_OnAnimStart;
    Event<eWindowAnimationMode> m_OnAnimComplate;
    Event<> m_OnWindowClose;
    Ref<WindowAnimator> m_WinAnim;
    std::vector<IDefferedMethod> m_DefferedInit;
    bool _isRegistered = false;
    bool m_IsCallWindowInit = false;
    bool m_IsCallCloseWindow = false;
    bool m_IsDestroy = false;
    bool m_IsWindowHidden = false;
};

using IWindow = Window;
using IWindowKernel = Window;

/// A component on a window's object that plays along with the window's animations.
class AdditionalInteractBehaviour : public Component {
public:
    virtual void StartInterract(eWindowAnimationMode mode, float time) = 0;
};

using IAdditionalInteractBehaviour = AdditionalInteractBehaviour;

}  // namespace ottra
