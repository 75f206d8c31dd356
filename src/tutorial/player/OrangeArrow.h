#pragma once

#include "tutorial/player/Element.h"

namespace ottra::tutorial {

/// An arrow that points at a spot. The template points left; BOTTOM turns it a quarter turn to point down.
class OrangeArrow final : public Element {
public:
    enum class eState { LEFT, BOTTOM };

    void SetState(eState state);
};

}  // namespace ottra::tutorial
