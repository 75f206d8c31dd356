#pragma once

#include "drive/Commands.h"

/// The commands that let time pass, and that show and measure frames.
namespace ottra::drive {

void Frames(Driver& driver, Arguments& arguments, Json& answer);
void Wait(Driver& driver, Arguments& arguments, Json& answer);
void Skip(Driver& driver, Arguments& arguments, Json& answer);
void Show(Driver& driver, Arguments& arguments, Json& answer);
void Shot(Driver& driver, Arguments& arguments, Json& answer);
void Stats(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
