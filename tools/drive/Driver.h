#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "base/Lifetime.h"
#include "drive/PlayReport.h"
#include "platform/TemporaryFolder.h"

namespace ottra::drive {

/// A command cannot be carried out, or an expectation does not hold. It ends the script.
class DriveError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    platform::PlatformOptions platform;
    std::string firstScene{app::Application::FIRST_SCENE};
    /// What `--editor` adds to the game.
    app::ToolEntry tool{};
};

/// Keeps what the game logs while this lives.
class LogWatch final : public Lifetime {
public:
    LogWatch();

    /// Warnings and errors.
    const std::vector<std::string>& Warnings() const { return _warnings; }
    /// Throws `DriveError` with the first fault, if there was one.
    void ThrowOnFault() const;

private:
    std::vector<std::string> _warnings;
    std::string _firstFault;
};

/// The real game on virtual time, and a hand to play it with. Points are the engine's: window pixels from the bottom
/// left corner. Whatever runs frames throws `DriveError` once the game has logged a fault.
class Driver {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    static constexpr float USUAL_TIMEOUT = 120;  ///< Virtual seconds.

    struct FrameStats {
        std::vector<double> milliseconds;
        int mostBatches = 0;
        /// Of the frames in which no scene came or went, nor in the frame before, when the newcomer starts.
        double slowestSteadyMilliseconds = 0;
    };

    /// Runs the frame that loads the first scene, and the one that starts and draws it.
    Driver(const DriverOptions& options, const LogWatch& log);

    platform::Platform& GetPlatform() { return _application->GetPlatform(); }
    const LogWatch& GetLog() const { return _log; }

    void RunFrames(int count = 1);
    /// Runs frames until the condition holds; false when it still does not after `timeout` virtual seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeout = USUAL_TIMEOUT);

    // Each of these runs the frames that deliver it.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void PressKey(const std::string& key);
    void Send(platform::InputEvent event);

    /// Of the frames since the last call.
    FrameStats TakeFrameStats();

    /// What the bot's `play-to`s met since the script began.
    PlayReport& GetPlayReport() { return _playReport; }

    /// Closes the game as a player would and starts it again on the same files. The wall clock goes on from where it
    /// stood; the window keeps its size.
    void Restart();

private:
    void RunFrame();
    void WaitForTraffic();

    const LogWatch& _log;
    DriverOptions _options;
    std::unique_ptr<platform::TemporaryFolder> _dataFolder;  ///< When the options name none; it outlives a restart.
    std::optional<app::Application> _application;
    FrameStats _stats;
    bool _hasSceneChanged = true;
    PlayReport _playReport;
};

}  // namespace ottra::drive
