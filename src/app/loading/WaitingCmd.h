#pragma once

#include "app/loading/StartupCmd.h"

namespace ottra::app {

/// Marks the end of the work of start-up, just before the screen is left.
class WaitingCmd_end final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override { CompleteCommand(); }
};

}  // namespace ottra::app
