#pragma once

#include <functional>

#include "app/loading/StartupCmd.h"
#include "base/DateTime.h"
#include "core/DI.h"
#include "engine/scene/Routine.h"
#include "profile/Profile.h"
#include "profile/ProfileManager.h"
#include "profile/managers/DifficultyManager.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::app {

/// The last start-up command: once no window is busy and the loading screen has been up long enough, it covers the
/// screen and opens the map, or on the very first run the first level itself.
class LoadingCmd_CompleteLoading final : public StartupCmd {
public:
    /// Seconds from the construction of the command, which happens at the start of the sequence.
    static constexpr double WAITING_TIME = 3.0;

    static constexpr const char* MAP_SCENE = "Map";
    static constexpr const char* GAME_SCENE = "Game";

    LoadingCmd_CompleteLoading(Part loadingProgress, std::string name);

    /// Behind the cover: the map for a player who has seen the intro, else straight into the first level, counting
    /// the start, drawing its karma and opening its economy record.
    static void LeaveLoadingScene(bool isShowIntro);
    /// A tool's way out of the start-up, taken in place of `LeaveLoadingScene`; empty for the game.
    static void SetToolExit(std::function<void()> leave);

private:
    void Exec_w() override;
    Routine WaitAndLeave();
    void Leave();

    DateTime _startTime;  ///< UTC.
};

}  // namespace ottra::app
