#pragma once

#include "engine/animation/AnimationSet.h"

namespace ottra {

/// Adds a `<layer>` with its states, and the triggers and parameters that it names. Throws `DataError`.
void ReadLayer(const DataNode& node, AnimationSet& set);

}  // namespace ottra
