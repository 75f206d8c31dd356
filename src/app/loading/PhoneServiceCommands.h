#pragma once

#include "app/loading/StartupCmd.h"

// The start-up commands of the store, the ads, the social services, the timed offer's popups and the reminders.
// None of them waits for an outside service; each completes in its `Exec_w`.

namespace ottra::app {

/// Starts the ad service once for the process.
class LoadingCmd_Ads final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Starts the social service once for the process; on the desktop it is only noted.
class LoadingCmd_SocialSdk final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Binds the timed offer and the manager of its popups.
class LoadingCmd_OfferManager final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Sets the reminders going, once for the process.
class LoadingCmd_LocalNotifications final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// Binds the store and starts it, without waiting for it.
class LoadingCmd_PurchasesStore final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

}  // namespace ottra::app
