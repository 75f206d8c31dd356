/*
 * Gives errors their text for the player and sends fatal ones on to the error scene through
 * `Loading`.
 */
#include "core/Error.h"

#include <fmt/format.h>

#include "core/loading/Loading.h"
#include "ui/strings/StringManager.h"

namespace ottra {

std::string IError::DisplayText() const {
    const std::string message = Message();
    // An error without a message shows its number: `ErrorLoadDataAchive` reads "Error #102".
    return message.empty() ? fmt::format("Error #{}", Code()) : message;
}

std::string ErrorDevicesConflict::Message() const {
    return GetString("WND_EW_ERROR_DEVICES_CONFLICT");
}

// Created on first use and kept for the rest of the run.
ErrorContext& ErrorContext::Inst() {
    static ErrorContext context;
    return context;
}

void ErrorManager::Error(std::shared_ptr<const IError> error) {
    Loading::GoToErrorScene(std::move(error));
}

}  // namespace ottra
