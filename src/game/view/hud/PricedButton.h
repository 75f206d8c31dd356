#pragma once

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class CanvasGroup;
class Label;
class QMButton;
}  // namespace ottra

namespace ottra::game {

/// What the level's paid buttons share: the button, and a price corner that shows the free uses while there are any,
/// else the coin cost.
class PricedButton : public Component {
public:
    static constexpr float FADE_TIME = 0.3f;  ///< Seconds of a fade or slide.

    static void Describe(Schema<PricedButton>& schema);

protected:
    /// Warns about any missing part.
    void CheckReferences() const;
    void ShowPrice(int freeCount, int cost) const;
    void SetButtonActive(bool isActive) const;
    /// The button takes taps while a use is available, and its corner shows the price.
    void ShowState(bool isAvailable, int freeCount, int cost) const;
    /// Fades `group` in or out over `FADE_TIME`; nothing without one.
    void Fade(const Ref<CanvasGroup>& group, bool isShown);

    Ref<Label> _textFree;
    Ref<Label> _textCost;
    Ref<Transform> _free;
    Ref<Transform> _cost;
    Ref<QMButton> _button;
    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game
