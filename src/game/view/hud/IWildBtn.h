#pragma once

#include "engine/Math.h"

namespace ottra::game {

struct sCardPosComplex;

/// The button that sells a wild card, with the card shown on it.
class IWildBtn {
public:
    virtual ~IWildBtn() = default;

    /// Pose of the card on the button; a pose with no part set when none is shown.
    virtual sCardPosComplex CardPos() const = 0;
    /// Hands the shown card over: answers its pose, and brings a fresh card up onto the button over `time` seconds.
    /// With no card shown, answers an empty pose and does nothing.
    virtual sCardPosComplex PlayUse(float time) = 0;
    /// Switches the button off for the rest of the level, and drops its card.
    virtual void Disable() = 0;
    /// World position of the node that holds the card.
    virtual Vec2 Pos() const = 0;
    /// Width and height of the button's rectangle, in interface units.
    virtual Vec2 Size() const = 0;
    /// Acts like a press.
    virtual void Click() = 0;
};

}  // namespace ottra::game
