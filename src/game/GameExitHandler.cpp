/*
 * Turns a close request into a press of the menu button on the same object, and drops it while
 * input is locked or a profile transaction runs.
 */
#include "game/GameExitHandler.h"

#include "game/GameMenuBtn.h"
#include "ui/InputLock.h"

namespace ottra::game {

void GameExitHandler::SendClose() {
    if (!InputLock::IsGestureEnabled() || !InputLock::IsGuiEnabled() || !InputLock::IsKeyInputEnabled() ||
        _profileManager->IsTransactionInProcess()) {
        return;
    }
    if (const Ref<GameMenuBtn> button = GetComponent<GameMenuBtn>()) {
        button->OnClickMe();
    }
}

}  // namespace ottra::game
