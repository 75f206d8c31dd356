#pragma once

#include "drive/Commands.h"

namespace ottra::drive {

/// Makes random inputs, many of them aimed at buttons, with now and then a resized window or a look away; then fails
/// unless there comes a moment when something can be tapped.
void Monkey(Driver& driver, Arguments& arguments, Json& answer);

}  // namespace ottra::drive
