/*
 * Holds what the game's programs share at their start: the common options, which write into the
 * caller's PlatformOptions as the line is parsed, and a wrapper that turns exceptions into an exit
 * status.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace ottra::app {
namespace {

void ReadSize(const std::string& text, platform::WindowOptions& window) {
    const auto sides = Split(text, "x");
    // For "1280" the front and the back are the same part and both sides would pass, so the number
    // of parts is checked too.
    const int width = Parse<int>(sides.front()).value_or(0);
    const int height = Parse<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || !IsWindowSide(width) || !IsWindowSide(height)) {
        throw CLI::ValidationError("--size", "'" + text + "' is not a size such as 1280x720");
    }
    // Reached only when both sides are valid, so a bad size leaves the window's options untouched.
    window.width = width;
    window.height = height;
}

}  // namespace

void AddCommonOptions(CLI::App& commandLine, platform::PlatformOptions& options) {
    commandLine.add_option("--data-dir", options.dataFolder, "The folder of the player's files")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ReadSize(text, options.window); },
            "The window's size in pixels")
        ->type_name("WxH");
    commandLine.add_option("--settings", options.settingsFile, "Overrides for server addresses, keys and switches")
        ->type_name("FILE");
    commandLine.add_flag_callback("--verbose", [] { Log::SetVerbose(true); }, "Print the whole log");

    const platform::Device device;
    commandLine.set_version_flag("--version", device.productName + " " + device.applicationVersion);
}

int RunProgram(const std::function<int()>& program) {
    // Catches only what derives from std::exception; anything else passes through to the caller.
    try {
        return program();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace ottra::app
