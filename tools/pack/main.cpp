/*
 * Checks and packs the game's data from the command line and prints the problems to standard
 * error, one a line. The archive's key comes from the settings, so a platform object is set up to
 * reach it before packing begins. The exit code is 0 just when the packer gives back no problems,
 * which lets a calling script stop on a failure.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/Log.h"
#include "core/CheatsDefine.h"
#include "pack/Packer.h"
#include "platform/Platform.h"
#include "platform/StartupError.h"

int main(int argc, char** argv) {
    using namespace ottra;

    pack::PackOptions options{.conf = "data/conf", .levels = "data/levels"};
    std::filesystem::path settings = "data/settings.json";

    CLI::App app("Checks the configuration tables and the levels, and packs them into the game's data archive.");
    app.add_option("output", options.output, "The folder to write to")->required();
    app.add_option("--conf", options.conf, "The folder of tables")->capture_default_str();
    app.add_option("--levels", options.levels, "The folder of levels")->capture_default_str();
    app.add_option("--settings", settings, "The settings that hold the archive's key")->capture_default_str();
    app.add_option("--archive-version", options.version, "Raise it for each archive that reaches players")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        // The platform lasts just for this block, so the key is stored in `options` while it still
        // exists.
        const platform::Platform platform({.builtData = options.output, .settingsFile = settings});
        options.key = CheatsDefine::DATA_CACHE_MANAGER_KEY();
    } catch (const platform::StartupError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }

    Log::SetEnabled(false);  // Warnings come back as problems, with their files.
    const auto problems = pack::Pack(options);
    for (const std::string& problem : problems) {
        fmt::print(stderr, "{}\n", problem);
    }
    return problems.empty() ? 0 : 1;
}
