/*
 * Routes the back key to one receiver at a time. Handlers join the pool's list when they wake and
 * leave it when destroyed, and the pool checks the key each frame and calls the last in the list.
 * The WindowManager's interface lock also stops the key here, so a press during a window change is
 * dropped.
 */
#include "ui/window/WindowExitHandler.h"

#include "base/Assert.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "ui/InputLock.h"
#include "ui/window/WindowManager.h"

namespace ottra {

void WindowExitHandler::OnWake() {
    if (Assert::Check(WindowExitHandlerPool::Inst() != nullptr,
                      "WindowExitHandler.OnWake: WindowExitHandlerPool.Inst == null")) {
        WindowExitHandlerPool::Inst()->Push(*this);
    }
}

void WindowExitHandler::OnDestroy() {
    if (Assert::Check(WindowExitHandlerPool::Inst() != nullptr,
                      "WindowExitHandler.OnDestroy: WindowExitHandlerPool.Inst == null")) {
        WindowExitHandlerPool::Inst()->Pop(*this);
    }
}

void WindowExitHandler::SendClose() {
    if (const auto window = GetComponent<Window>()) {
        window->CloseWindow();
    } else {
        SendClick(Object());
    }
}

void WindowExitHandlerPool::Push(WindowExitHandler& window) {
    m_WidowStack.emplace_back(&window);
}

void WindowExitHandlerPool::Pop(WindowExitHandler& window) {
    // Removes the handler wherever it stands, since handlers need not be destroyed in the reverse
    // of their waking order.
    std::erase(m_WidowStack, &window);
}

void WindowExitHandlerPool::OnWake() {
    if (!m_Inst) {
        m_Inst = this;
    }
}

void WindowExitHandlerPool::OnFrame() {
    if (!Input::WasBackPressed() || !InputLock::IsKeyInputEnabled() || !InputLock::IsGuiEnabled()) {
        return;
    }
    if (!m_WidowStack.empty()) {
        m_WidowStack.back()->SendClose();
    } else if (!WindowManager::Inst()->IsBusy()) {
        OnTryTerminate();
    }
}

}  // namespace ottra
