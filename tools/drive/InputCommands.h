#pragma once

#include "drive/Commands.h"

/// The commands that stand in for the mouse, the keyboard and the window.
namespace ottra::drive {

void Tap(Driver& driver, Arguments& arguments, Json& answer);
void Drag(Driver& driver, Arguments& arguments, Json& answer);
void Scroll(Driver& driver, Arguments& arguments, Json& answer);
void Key(Driver& driver, Arguments& arguments, Json& answer);
void Type(Driver& driver, Arguments& arguments, Json& answer);
void Resize(Driver& driver, Arguments& arguments, Json& answer);
void Focus(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
