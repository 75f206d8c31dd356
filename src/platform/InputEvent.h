#pragma once

#include <string>
#include <variant>

#include "engine/Math.h"

namespace ottra::platform {

// Positions are window pixels from the bottom left corner, y up.

enum class eMouseButton { LEFT, RIGHT, MIDDLE };

struct MouseMoved {
    Vec2 position;
};

struct MouseButtonChanged {
    Vec2 position;
    eMouseButton button = eMouseButton::LEFT;
    bool isDown = false;
};

struct WheelTurned {
    float notches = 0;  ///< Positive away from the player.
};

/// Also comes again and again while a key is held.
struct KeyChanged {
    /// As printed on the key: "Escape", "Return", "Backspace", "Delete", "Left", "Home", "Tab", "Space", "F5", "R".
    std::string key;
    bool isDown = false;
};

struct TextTyped {
    std::string text;  ///< UTF-8.
};

struct FocusChanged {
    bool hasFocus = false;
};

/// The window has another size, or has lost its picture; either way it must be drawn again.
struct WindowChanged {};

struct QuitRequested {};

using InputEvent = std::variant<MouseMoved, MouseButtonChanged, WheelTurned, KeyChanged, TextTyped, FocusChanged,
                                WindowChanged, QuitRequested>;

}  // namespace ottra::platform
