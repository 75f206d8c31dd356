/*
 * Runs the game, or one of two editors, from a script of commands and turns the outcome into the
 * exit code. Options are gathered in three passes into one struct, so that the script's first line
 * can supply values that the command line overrides. An editor is hooked in through the driver's
 * tool entry before the script starts.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "drive/Script.h"
#include "editor/LevelEditorSetup.h"
#include "editor/map/Components.h"
#include "editor/map/MapBuilderEntry.h"

namespace {

using namespace ottra;

struct Options {
    drive::DriverOptions driver;
    std::string script;
    std::string editor;  ///< Empty for the game.
    std::filesystem::path levels = "data/levels";
};

void AddOptions(CLI::App& commandLine, Options& options) {
    platform::PlatformOptions& platform = options.driver.platform;
    // The error thrown here is a CLI::ParseError, so main's catch turns it into an exit code. The
    // lambda outlives this function, but `platform` refers into the caller's options, which must
    // last through parsing.
    const auto readTime = [&platform](const std::string& text) {
        platform.startTime = DateTime::ParseIso(text);
        if (!platform.startTime) {
            throw CLI::ValidationError("--time", "'" + text + "' is not a time such as 2030-01-31T12:00:00Z");
        }
    };
    app::AddCommonOptions(commandLine, platform);
    commandLine.add_option("--seed", platform.seed, "Seeds all chance; 1 by default");
    commandLine.add_option_function<std::string>("--time", readTime, "Where the wall clock starts")
        ->type_name("ISO8601");
    commandLine.add_option("--scene", options.driver.firstScene, "The scene to begin with")->type_name("NAME");
    commandLine.add_option("--editor", options.editor, "Runs an editor in place of the game")
        ->check(CLI::IsMember({"level", "map"}))
        ->type_name("MODE");
    commandLine.add_option("--levels", options.levels, "The level editor's folder of levels")->type_name("DIR");
    commandLine.add_option("script", options.script, "One command a line; standard input by default")
        ->check(CLI::ExistingFile);
}

/// The options on a first line that begins with "#!".
std::string OptionsInScript(const std::string& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line.starts_with("#!") ? line.substr(2) : "";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Runs the game by a script, without a display, and answers each command with a line of JSON.");
    commandLine.footer(drive::CommandSummary());
    AddOptions(commandLine, options);
    try {
        // This first pass finds the script's path. With "#!--seed 5" in the script the second pass
        // sets 5; a --seed 7 on the command line brings back 7 in the third, and without one the 5
        // stays, since an absent option leaves its variable alone.
        commandLine.parse(argc, argv);
        commandLine.parse(OptionsInScript(options.script));
        commandLine.parse(argc, argv);  // Again, so that these win over the script's.
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    }

    return app::RunProgram([&options] {
        // Declared outside the `if` so that its server and temporary folders last until RunScript
        // returns. Its constructor may change options.driver.platform, so it must also come before
        // RunScript.
        std::unique_ptr<editor::LevelEditorSetup> levelEditor;
        if (options.editor == "level") {
            levelEditor = std::make_unique<editor::LevelEditorSetup>(options.driver.platform, options.levels);
            options.driver.tool = levelEditor->Entry();
        }
        if (options.editor == "map") {
            options.driver.tool = {.registerComponents = editor::map::RegisterComponents,
                                   .leaveLoading = editor::map::EnterMapBuilder};
        }
        // With an empty path this stream fails to open and goes unread, because std::cin is taken
        // instead.
        std::ifstream file(options.script);
        const bool hasPassed = drive::RunScript(options.driver, options.script.empty() ? std::cin : file, std::cout);
        return hasPassed ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
