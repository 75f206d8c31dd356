#pragma once

#include "tutorial/player/Element.h"

namespace ottra::tutorial {

/// A lesson's words. The text, its box and its place when no position is given are the template's.
class HintText final : public Element {};

}  // namespace ottra::tutorial
