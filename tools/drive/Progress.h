#pragma once

#include "drive/Commands.h"

namespace ottra::drive {

/// Puts the player at level N as if every level before it had been won with three stars: N is the current and the
/// highest opened level, its chapter the current one, and every lesson of an earlier level counts as seen; past the
/// first chapter the visitors' coins are on and ready. With `pearls P`, the player also has P pearls. It writes the
/// profile and changes nothing on screen: `load Map` then shows the new place. Answers `level`.
void Progress(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
