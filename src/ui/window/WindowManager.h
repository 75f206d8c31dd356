#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/window/Window.h"

namespace ottra {

/// A scene's stack of popups. It animates one change at a time, openings before closings, hides every window but the
/// top one, keeps a dark backdrop under that, and locks the input that they would get in the way of.
class WindowManager final : public Component {
public:
    static void Describe(Schema<WindowManager>& schema);

    /// The first to wake; empty while there is none.
    static Ref<WindowManager> Inst() { return m_Inst; }

    /// True for as long as any window is open, waiting or moving.
    bool IsBusy() const { return AreWindowsPresent() || _animations > 0; }
    /// Bottom first.
    const std::vector<Ref<Window>>& OpenWindows() const { return m_Windows; }

    /// A copy of `obj` as a child of the manager.
    SceneObject& Instantiate(const SceneObject& obj);
    Transform& pr_SelfTransform() const { return GetTransform(); }

    /// Windows call these themselves.
    void RegisterWindow(Window& window);
    void UnregisterWindow(Window& window);

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;

    bool AreWindowsPresent() const;
    void TryExecInteract();
    void OpenNext();
    void CloseNext();
    void SetTopHidden(bool isHidden);
    Routine Play(Ref<Window> window, eWindowAnimationMode mode);
    static void Finish(Window& window, eWindowAnimationMode mode);
    void RecalcLayers();
    void InputLockProc();

    inline static Ref<WindowManager> m_Inst;

    float m_InteractiveAnimateTime = 0.2f;  ///< Seconds.
    Ref<SceneObject> m_Dark;                ///< A child; optional.
    std::vector<Ref<Window>> m_Windows;
    std::deque<Ref<Window>> m_WindowsRegister;
    std::deque<Ref<Window>> m_WindowsUnregister;
    int _animations = 0;  ///< How many windows are moving.
};

using IWindowManager = WindowManager;

}  // namespace ottra
