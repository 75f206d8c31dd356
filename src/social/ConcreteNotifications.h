#pragma once

#include <string>
#include <vector>

#include "conf/Conf.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "core/SceneSingleton.h"
#include "profile/IHarvestingManager.h"

namespace ottra {

namespace platform {
class Random;
}

/// When the player leaves the game, asks them back: on each configured retention day, and when the visitors' harvest
/// is ready. Lives for the whole process, beyond restarts, so it looks for its services at each use and schedules
/// nothing while one of them is missing.
class ConcreteNotifications final : public SceneSingleton<ConcreteNotifications> {
public:
    static constexpr const char* TITLE = "Ottra Merivale Solitaire";
    /// 0 switches the reminders off; absent counts as on.
    static constexpr const char* SETTING = "SendNotifications";

    void Init() { _isInit = true; }
    bool IsInit() const { return _isInit; }

private:
    void OnFocus(bool hasFocus) override;
    void ScheduleAll();
    /// A text of the list at random; empty, after a warning, when the list is.
    static std::optional<std::string> PickText(const std::vector<std::string>& texts, platform::Random& random,
                                               std::string_view kind);

    DIVar<conf::IConf> _conf;
    DIVar<profile::IHarvestingManager> _harvestingManager;
    DIVar<IRealTimeSystem> _timeSystem;
    bool _isInit = false;
};

}  // namespace ottra
