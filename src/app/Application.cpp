/*
 * Puts the game together and drives it frame by frame. The constructor builds the platform, then
 * the engine with its components, and loads the first scene. Run then measures the time since the
 * last frame began, has the engine run a frame, and leaves showing it and waiting for the next to
 * ShowFrameAndRest.
 */
#include "app/Application.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/Components.h"
#include "app/loading/CompleteLoading.h"
#include "core/DI.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::app {
namespace {

// Seconds.
constexpr double SHORTEST_FRAME = 1.0 / 250;  ///< For a driver that does not wait for the display.
constexpr double STILL_FRAME = 1.0 / 60;      ///< While the picture does not change.
constexpr double HIDDEN_FRAME = 1.0 / 5;

ComponentRegistry AllComponents(const ToolEntry& entry) {
    ComponentRegistry registry;
    RegisterComponents(registry);
    if (entry.registerComponents) {
        entry.registerComponents(registry);
    }
    return registry;
}

}  // namespace

// Members are destroyed in reverse order, so this runs between _engine and _platform. Keep their
// order in the class.
Application::ServiceRelease::~ServiceRelease() {
    DI::UnBindAll();
}

Application::Application(const platform::PlatformOptions& options, std::string_view firstScene, const ToolEntry& entry)
    : _platform(options), _engine(AllComponents(entry)) {
    LoadingCmd_CompleteLoading::SetToolExit(entry.leaveLoading);
    _engine.Scenes().Load(firstScene);
}

Application::~Application() {
    // The exit is static and would otherwise outlast this application.
    LoadingCmd_CompleteLoading::SetToolExit(nullptr);
}

void Application::Run() {
    double frameBegan = _platform.clock.Seconds();
    while (!_engine.IsQuitting()) {
        // Frames that began at 2.000 and 2.016 give 0.016 seconds, the rest between them included.
        const double lastBegan = std::exchange(frameBegan, _platform.clock.Seconds());
        _engine.RunFrame(static_cast<float>(frameBegan - lastBegan));
        ShowFrameAndRest(frameBegan);
    }
}

void Application::ShowFrameAndRest(double frameBegan) {
    const auto timeLeft = [&](double frameLength) { return frameBegan + frameLength - _platform.clock.Seconds(); };

    const bool isHidden = _platform.window.IsMinimised();
    _platform.audio.SetMuted(isHidden);
    const bool hasShown = !isHidden && _engine.GetRenderer().Present();
    // A frame that took 1 ms sleeps 3 more; a negative time returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(timeLeft(SHORTEST_FRAME)));
    // Only without a new picture. An event ends this wait early, so input is not held up.
    if (const double rest = timeLeft(isHidden ? HIDDEN_FRAME : STILL_FRAME); !hasShown && rest > 0) {
        _platform.window.WaitForEvent(rest);
    }
}

}  // namespace ottra::app
