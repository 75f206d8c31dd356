#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace ottra::drive {

/// The words after a command's name, taken from the left. Asking for one that is missing or malformed throws
/// `DriveError`.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    bool IsNumberNext() const;
    /// Takes the next word only if it is this one.
    bool TakeIf(std::string_view word);

    std::string Word();
    int Int();
    double Number();
    /// "X Y" from the window's top left corner, given as a point of the engine's.
    Vec2 Point();
    /// All that is left, blanks included, without the quotes if it is in some.
    std::string Rest();

private:
    std::string_view Peek() const;

    std::string_view _rest;
};

}  // namespace ottra::drive
