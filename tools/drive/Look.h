#pragma once

#include "drive/Commands.h"

/// What is on the screen, as a script sees it.
namespace ottra::drive {

void Look(Driver& driver, Arguments& arguments, Json& answer);
/// A text must hold the value, a list must have an item that does, and anything else must equal it.
void Expect(Driver& driver, Arguments& arguments, Json& answer);

Json LookAtScene();
Json LookAtButtons();
/// Of every label in view, from back to front, even one that a popup covers.
Json LookAtTexts();

}  // namespace ottra::drive
