#pragma once

#include "drive/Commands.h"

namespace ottra::drive {

/// Closes the game and starts it again on the same player's files, as a player who quits at that moment and comes
/// back would. Answers the frame of the new start.
void Restart(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
