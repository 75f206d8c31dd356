#pragma once

#include <functional>
#include <string_view>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace ottra {
class ComponentRegistry;
}

namespace ottra::app {

/// What a program built on the game, such as an editor, adds to it: components of its own, and where the start-up
/// leads in place of the map. Both may be empty.
struct ToolEntry {
    std::function<void(ComponentRegistry&)> registerComponents;
    /// Called behind the start-up's cover, once the global services are bound.
    std::function<void()> leaveLoading;
};

/// The whole game in one process: the platform, the engine with every component, and a first scene.
class Application {
public:
    static constexpr std::string_view FIRST_SCENE = "Loading";

    /// The scene wakes at the end of the first frame. Throws `platform::StartupError` or `DataError`.
    explicit Application(const platform::PlatformOptions& options, std::string_view firstScene = FIRST_SCENE,
                         const ToolEntry& entry = {});
    ~Application();

    /// Runs and shows frames by the real clock until the player or the game quits.
    void Run();

    platform::Platform& GetPlatform() { return _platform; }
    Engine& GetEngine() { return _engine; }

private:
    /// Lets the global services go after the scenes, and while the platform is still there.
    struct ServiceRelease {
        ~ServiceRelease();
    };

    void ShowFrameAndRest(double frameBegan);

    platform::Platform _platform;
    ServiceRelease _serviceRelease;
    Engine _engine;
};

}  // namespace ottra::app
