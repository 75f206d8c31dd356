#pragma once

#include "drive/Commands.h"

namespace ottra::drive {

/// The bot plays the level on screen by taps alone, making the moves that `ottra-sim` makes, until the level's result
/// popup is up; a cut scene that opens the level it skips. Answers `result` ("won" or "lost") and `taps`. Fails when it
/// sees no level, when another popup is in the way (it answers the question whether to end the level, with yes, and the
/// notes of a quest item found and a bomb gone off), or after 10 virtual minutes without a result. With `checked`,
/// before every move it lets the table come to rest and fails unless it shows the model's cards
/// (`SettleTable`).
void PlayLevel(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
