/*
 * Starts the game as a desktop program with the options from the command line. A start-up failure
 * is shown to the player and then passed on, so that the shared program runner gets it as well.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/StartupError.h"

int main(int argc, char** argv) {
    using namespace ottra;

    platform::PlatformOptions options{.isDesktop = true};
    CLI::App commandLine(options.window.title);
    app::AddCommonOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", options.window.isFullscreen, "Fill the screen; F11 switches back and forth");
    CLI11_PARSE(commandLine, argc, argv);

    return app::RunProgram([&options] {
        try {
            app::Application(options).Run();
        } catch (const platform::StartupError& error) {
            // Started from a desktop menu, the player never sees standard error.
            platform::ShowStartupError(error, options.window.title);
            // Without this the lambda would go on to return EXIT_SUCCESS.
            throw;
        }
        return EXIT_SUCCESS;
    });
}
