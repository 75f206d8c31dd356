#pragma once

#include "core/DI.h"
#include "profile/ProfileManager.h"
#include "ui/window/WindowExitHandler.h"

namespace ottra::game {

/// The back key in the level, when no popup takes it: the level menu, unless input is locked or the profile is being
/// written. It sits on the menu button's object.
class GameExitHandler final : public WindowExitHandler {
public:
    void SendClose() override;

private:
    DIVar<profile::IProfileManager> _profileManager;
};

}  // namespace ottra::game
