#pragma once

namespace ottra::game {

/// The level's menu button, through which the player may leave the level.
class IGameMenuBtn {
public:
    virtual ~IGameMenuBtn() = default;

    /// Opens the level menu, as a press of the button does.
    virtual void OnClickMe() = 0;
    /// Hides the button, and with it the back key's way to the menu, until `Enable`.
    virtual void Disable() = 0;
    virtual void Enable() = 0;
};

}  // namespace ottra::game
