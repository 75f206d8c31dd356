#pragma once

#include <filesystem>
#include <memory>

#include "app/Application.h"
#include "editor/level/LevelEditorEntry.h"
#include "platform/Platform.h"
#include "server/Server.h"

namespace ottra::editor {

/// What a run of the level editor needs around the game: a level server, its own player's files and the editor's
/// lasting services. Make it before the application and keep it until the application is gone.
///
/// When the settings name no level server, it brings one up on the loopback interface over `levelsFolder`. The game
/// runs on a folder of player's files of its own unless one is given, so a play-test never touches the player's.
class LevelEditorSetup {
public:
    /// Fills in `platform.settingsFile` and `platform.dataFolder` where it provides them. Throws
    /// `std::runtime_error` when the server cannot start.
    LevelEditorSetup(platform::PlatformOptions& platform, const std::filesystem::path& levelsFolder);
    ~LevelEditorSetup();

    /// The editor's components, and the way from the game's start-up into the editor.
    app::ToolEntry Entry() const;
    /// Null when the settings name a server.
    const server::Server* OwnServer() const { return _server.get(); }

private:
    std::unique_ptr<platform::TemporaryFolder> _dataFolder;
    std::unique_ptr<platform::TemporaryFolder> _serverFolder;
    std::unique_ptr<server::Server> _server;
    std::shared_ptr<level::LevelEditorServices> _services = std::make_shared<level::LevelEditorServices>();
};

}  // namespace ottra::editor
