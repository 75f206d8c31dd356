#pragma once

#include "app/loading/StartupCmd.h"

// The start-up commands of the attribution service and the analytics.

namespace ottra::app {

/// Starts the attribution service, once for the process.
class LoadingCmd_Attribution final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Starts the maker's analytics client, once for the process, and completes when it has started.
class LoadingCmd_KVAnalytics final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Binds the catchers, and starts the analytics system with its workers and its one broadcast.
class LoadingCmd_Analytics final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Reports a new player whose A/B groups did not come.
class LoadingCmd_BifurcaFail final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

}  // namespace ottra::app
