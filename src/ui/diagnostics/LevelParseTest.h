#pragma once

#include "engine/scene/Component.h"

namespace ottra {

/// Runs the reader of the old level format once, to see whether it complains.
class LevelParseTest final : public Component {
    void OnWake() override;
};

}  // namespace ottra
