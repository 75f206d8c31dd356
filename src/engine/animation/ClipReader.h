#pragma once

#include "engine/animation/AnimationSet.h"

namespace ottra {

/// Adds the clip that a `<clip>` or a `<state>` spells out in `<track>` and `<event>` children. Throws `DataError`.
void ReadClip(const DataNode& node, AnimationSet& set);

}  // namespace ottra
