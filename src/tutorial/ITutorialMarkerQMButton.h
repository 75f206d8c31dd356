#pragma once

#include <memory>

#include "engine/Math.h"

namespace ottra::tutorial {

/// Scales a marked button in step with a lesson's overlay, from the scale the button had when the scaler was made.
class IButtonScaler {
public:
    virtual ~IButtonScaler() = default;

    /// 1 gives the button's own scale back.
    virtual float Scale() const = 0;
    virtual void SetScale(float scale) = 0;
    /// Puts the button's own scale back; the scaler then does nothing more.
    virtual void Destroy() = 0;
};

/// A button on screen that lessons may point at and press for the player.
class ITutorialMarkerQMButton {
public:
    virtual ~ITutorialMarkerQMButton() = default;

    /// World position of the button; the origin once it is destroyed.
    virtual Vec2 Pos() const = 0;
    virtual std::shared_ptr<IButtonScaler> CreateScaler() = 0;
    /// Presses the button as the player would; a disabled button refuses.
    virtual void SimulateClick() = 0;
};

}  // namespace ottra::tutorial
