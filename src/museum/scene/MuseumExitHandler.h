#pragma once

#include "ui/window/WindowExitHandler.h"

namespace ottra::museum {

/// The back key in the museum with no popup open: it presses the way back to the map, the button on its own object.
/// A disabled button ignores it.
class MuseumExitHandler final : public WindowExitHandler {
public:
    void SendClose() override;
};

}  // namespace ottra::museum
