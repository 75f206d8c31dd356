#include "platform/StartupError.h"

#include <SDL.h>

#include <string>

namespace ottra::platform {

void ShowStartupError(const StartupError& error, std::string_view title) {
    // Works before and without SDL's video system; fails quietly when there is no display at all.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), error.what(), nullptr);
}

}  // namespace ottra::platform
