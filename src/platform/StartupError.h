#pragma once

#include <stdexcept>

namespace ottra::platform {

/// The machine lacks something the game cannot run without. `what()` is one sentence, fit to show to the player.
class StartupError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ottra::platform
