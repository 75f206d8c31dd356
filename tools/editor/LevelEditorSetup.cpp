/*
 * Completes the platform options for a run of the level editor. A missing data folder becomes a
 * temporary one, and if the combined settings give no level server, one is started and a new
 * settings file that points to it takes the place of the given one. The options are changed in
 * place, so this has to happen before the application reads them.
 */
#include "editor/LevelEditorSetup.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Json.h"
#include "editor/level/Components.h"
#include "platform/FileStore.h"

namespace ottra::editor {
namespace {

constexpr const char* LEVEL_SERVER = "level_server";
constexpr const char* SETTINGS_FILE_NAME = "editor-settings.json";

/// The deployment that the game will read, as `Platform` puts it together.
platform::Deployment DeploymentOf(const platform::PlatformOptions& options) {
    const std::filesystem::path builtData = options.builtData.empty() ? platform::FindBuiltData() : options.builtData;
    platform::Deployment deployment;
    deployment.Load(builtData / "settings.json");
    if (!options.settingsFile.empty()) {
        deployment.Load(options.settingsFile);
    }
    return deployment;
}

}  // namespace

LevelEditorSetup::LevelEditorSetup(platform::PlatformOptions& platform, const std::filesystem::path& levelsFolder) {
    if (platform.dataFolder.empty()) {
        _dataFolder = std::make_unique<platform::TemporaryFolder>();
        platform.dataFolder = _dataFolder->Path();
    }
    const platform::Deployment deployment = DeploymentOf(platform);
    if (!deployment.Text(LEVEL_SERVER).empty()) {
        return;
    }

    _serverFolder = std::make_unique<platform::TemporaryFolder>();
    _server = std::make_unique<server::Server>(server::ServerOptions{
        .stateFolder = _serverFolder->Path(), .builtData = platform.builtData, .levelsFolder = levelsFolder});
    // The given settings with this server for levels, and the tokens that it checks.
    Json settings = Json::object();
    if (!platform.settingsFile.empty()) {
        // Text that can't be read or parsed counts as an empty object, so the new file then holds
        // just the three members set below.
        settings = ParseJson(platform::ReadWholeFile(platform.settingsFile).value_or("{}")).value_or(Json::object());
    }
    // Read without the given settings file, because the server gets `builtData` alone. Tokens from
    // the given file are overwritten, or the game could send ones that differ from the server's.
    const platform::Deployment built = DeploymentOf({.builtData = platform.builtData});
    settings[LEVEL_SERVER] = "http://127.0.0.1:" + std::to_string(_server->Port());
    settings["level_read_token"] = built.Text("level_read_token");
    settings["level_write_token"] = built.Text("level_write_token");
    platform::FileStore folder(_serverFolder->Path());
    if (!folder.WriteText(SETTINGS_FILE_NAME, settings.dump(2))) {
        throw std::runtime_error("Can't write the editor's settings into " + _serverFolder->Path().string());
    }
    platform.settingsFile = _serverFolder->Path() / SETTINGS_FILE_NAME;
}

// Members go in reverse order of declaration, so the server is gone before the folder that holds
// its state.
LevelEditorSetup::~LevelEditorSetup() = default;

app::ToolEntry LevelEditorSetup::Entry() const {
    // The lambda holds its own share of the services, so they last as long as any copy of the
    // entry.
    return {.registerComponents = level::RegisterComponents,
            .leaveLoading = [services = _services] { level::EnterLevelEditor(*services); }};
}

}  // namespace ottra::editor
