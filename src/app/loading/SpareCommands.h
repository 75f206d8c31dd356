#pragma once

#include <string>

#include "base/DateTime.h"
#include "core/loading/LoadingCmd.h"
#include "engine/scene/Routine.h"

// Loading commands that the start-up does not queue, for sequences of other builds.

namespace ottra::app {

/// Notes the local time at which it ran.
class WaitingCmd_start final : public LoadingCmd {
public:
    using LoadingCmd::LoadingCmd;

    /// Absent until one has run in this process.
    static const std::optional<DateTime>& StartTime() { return _startTime; }

private:
    std::string GetName_w() const override { return "WaitingStart"; }
    void Exec_w() override;

    inline static std::optional<DateTime> _startTime;
};

/// Completes after a pause of game time.
class LoadingCmd_Waiting final : public LoadingCmd {
public:
    /// `time` in seconds.
    explicit LoadingCmd_Waiting(Part loadingProgress, float time = 0.06f)
        : LoadingCmd(std::move(loadingProgress)), _time(time) {}

private:
    std::string GetName_w() const override { return "Waiting"; }
    void Exec_w() override;
    Routine Wait();

    float _time;
};

/// Completes, covers the screen and changes to a scene, its part of the bar following the load.
class LoadingCmd_LoadScene final : public LoadingCmd {
public:
    LoadingCmd_LoadScene(std::string sceneName, Part loadingProgress)
        : LoadingCmd(std::move(loadingProgress)), _sceneName(std::move(sceneName)) {}

private:
    std::string GetName_w() const override { return "Loading scene: " + _sceneName; }
    void Exec_w() override;

    std::string _sceneName;
};

/// Shows the loading screen's play button.
class LoadingCmd_showLoadingBtn final : public LoadingCmd {
public:
    using LoadingCmd::LoadingCmd;

private:
    std::string GetName_w() const override { return "ShowLoadingBtn"; }
    void Exec_w() override;
};

/// Gives the scene's focus reloader the clock and a limit that is never reached.
class LoadingCmd_LostFocusReloader final : public LoadingCmd {
public:
    using LoadingCmd::LoadingCmd;

private:
    std::string GetName_w() const override { return "LostFocusReloader"; }
    void Exec_w() override;
};

/// Waits until the social host is up, with the player's own profile and friends.
class LoadingCmd_SocialInit final : public LoadingCmd {
public:
    using LoadingCmd::LoadingCmd;

private:
    std::string GetName_w() const override { return "Social init"; }
    void Exec_w() override;
};

}  // namespace ottra::app
