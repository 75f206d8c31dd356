#pragma once

namespace ottra::game {

/// The level's menu button, through which the player may leave the level.
class IGameMenuBtn {
public:
    virtual ~IGameMenuBtn() = default;

    /// Opens the level menu, as a press of the button does.
    virtual void OnClickMe() = 0;
};

}  // namespace ottra::game
