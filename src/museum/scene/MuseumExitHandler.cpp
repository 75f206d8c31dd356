#include "museum/scene/MuseumExitHandler.h"

#include "ui/buttons/QMButton.h"

namespace ottra::museum {

void MuseumExitHandler::SendClose() {
    // The button clicks only after a press, which the key never gives it.
    if (const auto button = GetComponent<QMButton>()) {
        button->ForcedSendClick();
    }
}

}  // namespace ottra::museum
