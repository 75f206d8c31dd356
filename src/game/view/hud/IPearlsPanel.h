#pragma once

#include "base/Ref.h"
#include "engine/Math.h"

namespace ottra {
class Transform;
}

namespace ottra::game {

/// A copy of the pearls panel made elsewhere on screen.
class IPearlsPanelCloned {
public:
    virtual ~IPearlsPanelCloned() = default;

    /// World position of the copy's counter.
    virtual Vec2 Pos() const = 0;
};

/// The pearls earned in the level.
class IPearlsPanel {
public:
    virtual ~IPearlsPanel() = default;

    /// World position of the counter.
    virtual Vec2 Pos() const = 0;
    /// Hides the panel.
    virtual void Disable() = 0;
    /// Copies the whole panel under `parent`, at the same place and size on screen; the copy counts on its own.
    virtual Ref<IPearlsPanelCloned> CloneTo(Transform& parent) = 0;
};

}  // namespace ottra::game
