/*
 * Steps the real game through virtual time and plays input into it. Each tap, drag or key press
 * goes through Send, which pushes one event and runs one frame, so the game meets the events in
 * separate frames. RunFrame is the step they all share: it waits for traffic, advances the clock,
 * times the engine's frame and then throws if LogWatch holds a fault. Restart swaps the
 * application but keeps the log, the statistics and the data folder.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"

namespace ottra::drive {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int DRAG_FRAMES = 12;

double SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// The names of the loaded scenes, the active one first.
std::string LoadedScenes(const Engine& engine) {
    // Leading with the active scene makes a switch between loaded scenes change the text too.
    std::string names = engine.Scenes().Active().Name();
    for (const Scene& scene : engine.Scenes().All()) {
        names += "," + scene.Name();
    }
    return names;
}

}  // namespace

LogWatch::LogWatch() {
    Log::OnEntry().Subscribe(this, [this](eLogLevel level, std::string_view text) {
        // Later faults are dropped. The prefix keeps the text non-empty even for a blank message,
        // and nothing clears it, so every later check throws again.
        if (level == eLogLevel::FAULT && _firstFault.empty()) {
            _firstFault = fmt::format("Fault: {}", text);
        } else if (level == eLogLevel::WARNING || level == eLogLevel::ERROR) {
            _warnings.emplace_back(text);
        }
    });
}

void LogWatch::ThrowOnFault() const {
    if (!_firstFault.empty()) {
        throw DriveError(_firstFault);
    }
}

Driver::Driver(const DriverOptions& options, const LogWatch& log) : _log(log), _options(options) {
    if (_options.platform.dataFolder.empty()) {
        _dataFolder = std::make_unique<platform::TemporaryFolder>();
        // Stored in the driver's own copy of the options, so Restart opens the same folder.
        _options.platform.dataFolder = _dataFolder->Path();
    }
    _application.emplace(_options.platform, _options.firstScene, _options.tool);
    RunFrames(2);
}

void Driver::Restart() {
    DriverOptions options = _options;
    // Time and size must be read before the reset destroys the platform they come from.
    options.platform.startTime = GetPlatform().clock.UtcNow();
    const Vec2 size = Engine::Get().ScreenSize();
    options.platform.window.width = RoundToInt(size.x);
    options.platform.window.height = RoundToInt(size.y);
    _application.reset();
    _log.ThrowOnFault();  // Of shutting down.
    _application.emplace(options.platform, options.firstScene, options.tool);
    RunFrames(2);
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

bool Driver::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the first frame and again after the last: 120 seconds allow
    // 7200 frames, 0 only the test. A negative timeout would step past the zero check.
    for (int framesLeft = RoundToInt(timeout / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Driver::Tap(Vec2 point) {
    Send(platform::MouseButtonChanged{.position = point, .isDown = true});
    Send(platform::MouseButtonChanged{.position = point, .isDown = false});
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Send(platform::MouseButtonChanged{.position = from, .isDown = true});
    // Starts at 1 because the press already happened at `from`; frame 12 lands on `to`.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        Send(platform::MouseMoved{Lerp(from, to, static_cast<float>(frame) / DRAG_FRAMES)});
    }
    Send(platform::MouseButtonChanged{.position = to, .isDown = false});
}

void Driver::PressKey(const std::string& key) {
    Send(platform::KeyChanged{key, true});
    Send(platform::KeyChanged{key, false});
}

void Driver::Send(platform::InputEvent event) {
    GetPlatform().virtualWindow->Push(std::move(event));
    RunFrame();
}

Driver::FrameStats Driver::TakeFrameStats() {
    return std::exchange(_stats, {});
}

void Driver::RunFrame() {
    WaitForTraffic();
    GetPlatform().virtualClock->Advance(FRAME_SECONDS);

    Engine& engine = _application->GetEngine();
    const std::string scenesBefore = LoadedScenes(engine);
    const auto start = Stopwatch::now();
    engine.RunFrame(FRAME_SECONDS);
    const double milliseconds = SecondsSince(start) * 1000;
    _stats.milliseconds.push_back(milliseconds);
    const bool hasSceneChanged = LoadedScenes(engine) != scenesBefore;
    // If a scene changes in frame 5, frames 5 and 6 are left out and 7 counts again.
    if (!hasSceneChanged && !_hasSceneChanged) {
        _stats.slowestSteadyMilliseconds = std::max(_stats.slowestSteadyMilliseconds, milliseconds);
    }
    _hasSceneChanged = hasSceneChanged;
    _stats.mostBatches = std::max(_stats.mostBatches, engine.GetRenderer().Batches());
    _log.ThrowOnFault();
}

/// A frame takes its real time while a request is in flight, or the game's time-outs would outrun any server.
void Driver::WaitForTraffic() {
    platform::Http& http = GetPlatform().http;
    for (const auto start = Stopwatch::now(); http.IsBusy() && SecondsSince(start) < FRAME_SECONDS;) {
        // Clamped because time passes between the loop's check and this call.
        http.Poll(std::max(0.0, FRAME_SECONDS - SecondsSince(start)));
    }
}

}  // namespace ottra::drive
