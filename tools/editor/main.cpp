/*
 * Starts a desktop run of one of two editors, chosen by a required subcommand. Both modes run the
 * ordinary application from its first scene and pass it a tool entry that adds the editor's
 * components and leads from loading into the editor. Parsing comes first, so a bad command line or
 * a request for help returns before an application is built.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "editor/LevelEditorSetup.h"
#include "editor/map/Components.h"
#include "editor/map/MapBuilderEntry.h"

int main(int argc, char** argv) {
    using namespace ottra;

    platform::PlatformOptions options{.isDesktop = true};
    options.window.title = "Ottra Merivale Solitaire: editor";
    CLI::App commandLine("The developers' editors of Ottra Merivale Solitaire.");
    app::AddCommonOptions(commandLine, options);
    // Exactly one mode must be given, so just one of the two branches below runs.
    commandLine.require_subcommand(1);

    std::filesystem::path levelsFolder = "data/levels";
    CLI::App* levelMode =
        commandLine.add_subcommand("level", "Lays out levels, stores them and tries them in the game");
    levelMode
        ->add_option("--levels", levelsFolder,
                     "The folder of level files that the editor's own level server keeps, when the settings name none")
        ->capture_default_str()
        ->type_name("DIR");
    CLI::App* mapMode =
        commandLine.add_subcommand("map", "Cuts the chapter map's background into regions, meshes and clouds");
    CLI11_PARSE(commandLine, argc, argv);

    return app::RunProgram([&] {
        if (levelMode->parsed()) {
            // The setup may change `options`, so it comes before the application, and as a named
            // local it outlives the temporary application.
            const editor::LevelEditorSetup setup(options, levelsFolder);
            app::Application(options, app::Application::FIRST_SCENE, setup.Entry()).Run();
        }
        if (mapMode->parsed()) {
            app::Application(
                options, app::Application::FIRST_SCENE,
                {.registerComponents = editor::map::RegisterComponents, .leaveLoading = editor::map::EnterMapBuilder})
                .Run();
        }
        return EXIT_SUCCESS;
    });
}
