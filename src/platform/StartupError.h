#pragma once

#include <stdexcept>
#include <string_view>

namespace ottra::platform {

/// The machine lacks something the game cannot run without. `what()` is one sentence, fit to show to the player.
class StartupError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Shows `error` in a box on the player's screen, titled `title`, and returns once the player has closed it.
/// Without a display it returns at once: standard error is then the only place for the sentence.
void ShowStartupError(const StartupError& error, std::string_view title);

}  // namespace ottra::platform
