#pragma once

#include "app/loading/StartupCmd.h"

// The start-up commands that create a service, bind it in the default context and start it. Each completes in its
// `Exec_w` unless it says otherwise. They rely on the loading scene's objects and on the bindings of the commands
// before them, and check neither.

namespace ottra::app {

/// Installs the maker of this device's id.
class LoadingCmd_InitUdid final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Opens the data archive; completes once it is open.
class LoadingCmd_DataCacheManager final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Lets the loading screen's version line show the archive's version.
class LoadingCmd_ShowVersion final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Asks the A/B service for a new player's groups; completes on its answer, or at once for a player from before the
/// tests.
class LoadingCmd_BifurcaInit final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Builds the configuration from the archive.
class LoadingCmd_Config final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Sets up the backend's request facade on the scene object "GameRequests".
class LoadingCmd_GameRequests final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Loads the player's profile.
class LoadingCmd_Profile final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Starts the profile's synchronisation with the backend; completes on its first answer or its time-out, whichever
/// comes first. Without a synchronisation object in the scene it completes at once.
class LoadingCmd_UserProfile final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
    void CompleteOnce();

    bool _isCompleteCalled = false;
};

/// Binds the backend's inbox of events from other players.
class LoadingCmd_EventSystem final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Creates and binds the global managers. The configuration must be bound.
class LoadingCmd_BaseBinds final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// A step of the bar with nothing to do.
class LoadingCmd_InternalSystems final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override { CompleteCommand(); }
};

}  // namespace ottra::app
