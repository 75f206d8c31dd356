#pragma once

#include "drive/Commands.h"

/// Plays the story's cut scenes as the game's callers do.
namespace ottra::drive {

/// `cutscene NAME [top] [share]` starts that scene; `cutscene end` runs until the last one started has called back,
/// and answers `isShare`.
void CutScene(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
