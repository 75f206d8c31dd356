#pragma once

#include <iosfwd>
#include <string>

#include "drive/Driver.h"

namespace ottra::drive {

/// Starts the game, answers each command of the script with a line of JSON, and shuts the game down. The first failure
/// or fault is the last answer, and gives false. Throws only when the game cannot start at all.
bool RunScript(const DriverOptions& options, std::istream& script, std::ostream& answers);

/// One line for each command, for the help text.
std::string CommandSummary();

}  // namespace ottra::drive
