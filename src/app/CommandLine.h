#pragma once

#include <functional>

#include "platform/Platform.h"

namespace CLI {
class App;
}

/// What the programs that run the game have in common.
namespace ottra::app {

/// Whether a window may be this many pixels wide or high.
constexpr bool IsWindowSide(int pixels) {
    return pixels >= 16 && pixels <= 8192;
}

/// Adds --data-dir, --size, --settings, --verbose and --version. `options` must last until the line is parsed.
void AddCommonOptions(CLI::App& commandLine, platform::PlatformOptions& options);

/// Gives the exit status of `program`. What it throws becomes one sentence on standard error, and status 1.
int RunProgram(const std::function<int()>& program);

}  // namespace ottra::app
