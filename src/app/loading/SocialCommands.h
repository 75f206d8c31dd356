#pragma once

#include "app/loading/StartupCmd.h"

// The start-up commands of the friends list and of the two ways to sell without the phone's store.

namespace ottra::app {

/// Binds the friends manager, which knows nobody away from a social page, and the avatar pictures.
class LoadingCmd_Friends final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// In place of the store's command, for a build that grants every purchase at once.
class LoadingCmd_PurchasesFake final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

/// In place of the store's command, for a game that sells through its social page; completes once it can sell.
class LoadingCmd_PurchasesOK final : public StartupCmd {
public:
    using StartupCmd::StartupCmd;

private:
    void Exec_w() override;
};

}  // namespace ottra::app
