#pragma once

#include "base/EnumNames.h"
#include "base/Ref.h"
#include "engine/Math.h"

namespace ottra::tutorial {

class ITutorialMarkerQMButton;

/// Which part of the screen an overlay element is sized like. The overlay reads each one's factor from a reference
/// object of the scene; FREE is always 1.
enum class eScalePlace { FREE, FIELD, UI, UI_XL, WINDOWS_UI };

constexpr auto EnumNames(eScalePlace) {
    return NamesInOrder<eScalePlace>("FREE", "FIELD", "UI", "UI_XL", "WINDOWS_UI");
}

/// One piece of a lesson's overlay: a hint, a hand, an arrow, a dark area, a lock area or a container.
class IElement {
public:
    virtual ~IElement() = default;

    /// Places the element at this world position times its scale factor.
    virtual void SetPos(Vec2 pos) = 0;
    /// Follows the marked button from the next frame on.
    virtual void SetObservableObject(Ref<ITutorialMarkerQMButton> marker) = 0;
    /// Fades out and goes; at once when asked, or when it has nothing to fade. Once per element.
    virtual void Destroy(bool isImmedietely) = 0;
    /// Multiplies the template's size by the factor, and every later position.
    virtual void SetScaleFactor(float scaleFactor) = 0;
    /// Hides the element now and fades it in after `delay` seconds.
    virtual void ShowAfter(float delay) = 0;

    /// The element as another of its interfaces; empty when it is not one.
    template <class T>
    Ref<T> To() {
        return Ref<IElement>(this).As<T>();
    }
};

}  // namespace ottra::tutorial
