#pragma once

#include <functional>

namespace ottra::game {

/// The button over the talon's top card that closes a running combo.
class IEndComboButton {
public:
    virtual ~IEndComboButton() = default;

    /// Takes over the press until an empty handler is set.
    virtual void SetClickHandler(std::function<void()> handler) = 0;
    /// Closes the combo at once, with no sound and past any handler.
    virtual void Click() = 0;
};

}  // namespace ottra::game
