/*
 * Plays a script against a game that lives as long as the script does. RunScript owns the log
 * watch and the driver, RunCommands feeds it the lines and adds the line number to errors, and
 * RunCommand looks up one command, runs it and checks the outcome. A failure at any of these steps
 * travels up as an exception and ends the script.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "base/Text.h"
#include "drive/Arguments.h"
#include "drive/Commands.h"

namespace ottra::drive {
namespace {

/// A comment begins with a "#" that begins a word and is not in quotes.
std::string_view WithoutComment(std::string_view line) {
    bool isQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        isQuoted ^= line[i] == '"';
        // In `Show "a #b" # note` only the second # starts a comment, as the first is inside
        // quotes; in `a#b` there is none.
        if (line[i] == '#' && !isQuoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            return Trim(line.substr(0, i));
        }
    }
    return Trim(line);
}

void RunCommands(Driver& driver, std::istream& script, std::ostream& answers) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string_view command = WithoutComment(line);
        try {
            if (!command.empty()) {
                // std::endl flushes, so whoever reads the answers gets each one before the next
                // command starts.
                answers << WriteJson(RunCommand(driver, command)) << std::endl;
            }
        } catch (const std::exception& error) {
            // Turns every standard exception into a DriveError, the one type RunScript catches;
            // others thrown while the driver starts pass through to the caller.
            throw DriveError(fmt::format("Line {}, '{}': {}", number, command, error.what()));
        }
    }
}

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto commands = AllCommands();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == commands.end()) {
        throw DriveError("There is no such command; --help lists them");
    }

    Json answer = {{"ok", true}};
    command->run(driver, arguments, answer);
    driver.GetLog().ThrowOnFault();
    // Known only after the run, since each command takes its own arguments. The command has had
    // its effect by then, although the line fails.
    if (!arguments.IsEmpty()) {
        throw DriveError(fmt::format("Too many arguments; it takes: {} {}", name, command->arguments));
    }
    return answer;
}

bool RunScript(const DriverOptions& options, std::istream& script, std::ostream& answers) {
    const LogWatch log;
    try {
        {
            // The inner block destroys the driver before the last check, while the log, declared
            // outside, is still there to hold what the shutdown reported.
            Driver driver(options, log);
            RunCommands(driver, script, answers);
        }
        log.ThrowOnFault();  // Of shutting down.
        return true;
    } catch (const DriveError& error) {
        answers << WriteJson({{"ok", false}, {"error", error.what()}}) << std::endl;
        return false;
    }
}

std::string CommandSummary() {
    std::string summary = "Commands:";
    for (const Command& command : AllCommands()) {
        summary += fmt::format("\n  {} {}", command.name, command.arguments);
    }
    return summary;
}

}  // namespace ottra::drive
