#pragma once

#include "tutorial/player/Element.h"

namespace ottra::tutorial {

/// A hand that taps at a spot. LEFT mirrors the template, so the hand comes from the other side.
class AnimatedHand final : public Element {
public:
    enum class eState { LEFT, RIGHT };

    void SetState(eState state);
};

}  // namespace ottra::tutorial
