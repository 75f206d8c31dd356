/*
 * Builds one server from the command line options and keeps it running while the main thread
 * sleeps in a wait for a stop signal. Leaving the try block destroys the server; an exception
 * becomes a message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <exception>

#include "server/Server.h"

int main(int argc, char** argv) {
    ottra::server::ServerOptions options;
    CLI::App app("A stand-in for the game's servers on the loopback interface, for tests and the level editor.");
    app.add_option("--state", options.stateFolder, "The folder for its database, and for the game's settings.json")
        ->required();
    app.add_option("--port", options.port, "By default a free one")->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const ottra::server::Server server(options);
        fmt::print("Listening on port {}. Start the game with --settings {}\n", server.Port(),
                   server.SettingsFile().string());
        // A piped stdout is buffered in blocks, so without this a program reading the port would
        // see nothing while the server runs.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "ottra-server: {}\n", failure.what());
        return 1;
    }
}
