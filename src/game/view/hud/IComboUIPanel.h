#pragma once

#include "engine/Math.h"

namespace ottra::game {

/// A read-out of the running combo.
class IComboUIPanel {
public:
    virtual ~IComboUIPanel() = default;

    /// World position that a pointer at the combo should aim for.
    virtual Vec2 Pos() const = 0;
};

}  // namespace ottra::game
