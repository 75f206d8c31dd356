#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "drive/Driver.h"

namespace ottra::drive {

/// Starts the game, answers each command of the script with a line of JSON, and shuts the game down. The first failure
/// or fault is the last answer, and gives false. Throws only when the game cannot start at all.
bool RunScript(const DriverOptions& options, std::istream& script, std::ostream& answers);

/// Carries out one command, as a line of a script, and answers what it has to tell. Throws `DriveError` when it
/// fails, and once the game has logged a fault.
Json RunCommand(Driver& driver, std::string_view line);

/// One line for each command, for the help text.
std::string CommandSummary();

}  // namespace ottra::drive
