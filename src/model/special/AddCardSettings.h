#pragma once

namespace ottra::model {

/// What the model asks when the player adds cards to the talon.
class IAddCardSettings {
public:
    virtual ~IAddCardSettings() = default;

    /// How many of the added cards are dealt so that a field card can be played on them.
    virtual int SuccessChainsCount() const = 0;
};

}  // namespace ottra::model
