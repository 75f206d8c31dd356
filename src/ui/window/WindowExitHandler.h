#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace ottra {

/// Takes the back key until a handler wakes after it. It closes the window on its object, or else clicks its object.
class WindowExitHandler : public Component {
public:
    virtual void SendClose();

protected:
    void OnWake() override;
    void OnDestroy() override;
};

using IWindowExitHandler = WindowExitHandler;

/// Hands the back key to the newest handler, unless key input or the interface is locked. It must wake before them.
class WindowExitHandlerPool : public Component {
public:
    /// The first to wake; empty while there is none.
    static Ref<WindowExitHandlerPool> Inst() { return m_Inst; }

    void Push(WindowExitHandler& window);
    void Pop(WindowExitHandler& window);

protected:
    /// The back key with no handler and no window. The game stays open.
    virtual void OnTryTerminate() {}

private:
    void OnWake() override;
    void OnFrame() override;

    inline static Ref<WindowExitHandlerPool> m_Inst;

    std::vector<Ref<WindowExitHandler>> m_WidowStack;
};

using IWindowExitHandlerPool = WindowExitHandlerPool;

}  // namespace ottra
