#pragma once

namespace ottra::game {

/// The button that ends the level once the talon is spent.
class IEndGameBtn {
public:
    virtual ~IEndGameBtn() = default;

    /// Switches the button off for the rest of the level.
    virtual void Disable() = 0;
};

}  // namespace ottra::game
