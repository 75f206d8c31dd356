#pragma once

#include <span>
#include <string_view>

#include "base/Json.h"

namespace ottra::drive {

class Arguments;
class Driver;

struct Command {
    std::string_view name;
    std::string_view arguments;  ///< For the help text.
    /// Adds to `answer` whatever it has to tell, and throws to fail.
    void (*run)(Driver& driver, Arguments& arguments, Json& answer);
};

/// One thing that `look` reports and `expect` can test.
struct LookMember {
    std::string_view name;
    Json (*read)();
};

std::span<const Command> AllCommands();
std::span<const LookMember> AllLookMembers();

}  // namespace ottra::drive
