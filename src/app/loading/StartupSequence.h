#pragma once

#include "app/loading/StartupCmd.h"

namespace ottra::app {

/// The first command of every start, at launch and after each restart: it makes the settings that hold for the whole
/// run, forgets every global service, and queues the rest of the start-up.
class LoadingCmd_firstInit final : public LoadingCmd {
public:
    LoadingCmd_firstInit() : LoadingCmd(nullptr) {}

private:
    std::string GetName_w() const override { return "Main initialization"; }
    void Exec_w() override;
};

/// What the loading scene's `FirstInitInitiator` starts.
void StartFirstInitFromLoadingScene();

}  // namespace ottra::app
