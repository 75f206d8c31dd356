#pragma once

#include "drive/Commands.h"

namespace ottra::drive {

/// Opens a popup by its class name with sample arguments, and runs the frames until it has opened.
void Popup(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
