#pragma once

#include "drive/Commands.h"

namespace ottra::drive {

/// Loads a scene by name the way the game does, behind the fade, and runs the frames until it is active.
void Load(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
