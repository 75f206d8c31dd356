#pragma once

#include <functional>

#include "engine/Math.h"

namespace ottra::game {

/// The level's undo button.
class IUndoBtn {
public:
    virtual ~IUndoBtn() = default;

    /// World position of the button.
    virtual Vec2 Pos() const = 0;
    /// Switches the button off for the rest of the level.
    virtual void Disable() = 0;
    /// What the button's rectangle adds to its anchor area, in interface units.
    virtual Vec2 Size() const = 0;
    /// Acts exactly like a press, so a set click handler takes it too.
    virtual void Click() = 0;
    /// Replaces the normal press until an empty handler is set.
    virtual void SetClickHandler(std::function<void()> handler) = 0;
};

}  // namespace ottra::game
