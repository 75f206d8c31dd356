#pragma once

namespace ottra::game {

/// The button that buys extra talon cards.
class IAddCardsBtn {
public:
    virtual ~IAddCardsBtn() = default;

    /// Switches the button off for the rest of the level.
    virtual void Disable() = 0;
};

}  // namespace ottra::game
