#pragma once

#include "drive/Commands.h"

/// Turns on the level's table that are checked against the model once the cards have landed.
namespace ottra::drive {

/// Runs frames until the table has come to rest with the model's cards (the `strays` of `look` empty) and takes taps,
/// or the level has ended. Fails, naming what disagrees, when the cards take more than 6 virtual seconds to land
/// once the table takes taps again, or when it takes none for 120.
void SettleTable(Driver& driver);

/// `turn [draw] [undo]`: the bot makes its next move by a tap (or presses the end button when it sees none), or with
/// `draw` draws from the talon (once that is spent, the end button, or the end-combo button while a run hides it); with
/// `undo` it also presses the undo button as soon as the turn lets go of the input, while the cards are still in
/// flight. Then it settles the table. Answers `card`, the tapped card's id, or null for the end button, and with `undo`
/// `inFlight`, whether the table was still moving when the undo was pressed.
void Turn(Driver& driver, Arguments& arguments, Json& answer);

/// `settle`: `SettleTable` on its own.
void Settle(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
