#pragma once

#include "app/loading/StartupCmd.h"

namespace ottra::app {

/// Tells a hosting page's loading screen that the work of start-up is done, just before the screen is left.
class WaitingCmd_end final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

}  // namespace ottra::app
