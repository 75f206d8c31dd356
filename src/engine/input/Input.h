#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "platform/InputEvent.h"

namespace ottra {

using platform::eMouseButton;

struct Touch {
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};

/// A key that went down or repeated, or else a piece of typed text.
struct KeyStroke {
    std::string key;
    std::string text;
};

/// The raw state of mouse and keyboard in this frame, whatever lies under the pointer and whatever is locked.
/// Positions are window pixels from the bottom left corner. A press and its release never share a frame.
class Input {
public:
    /// What one notch of the wheel adds to `Wheel()`.
    static constexpr float WHEEL_NOTCH = 0.1f;

    static Vec2 MousePosition() { return _state.position; }
    static Vec2 MouseDelta() { return _state.position - _state.lastPosition; }
    static bool IsMouseHeld(eMouseButton button = eMouseButton::LEFT);
    static bool WasMousePressed(eMouseButton button = eMouseButton::LEFT);
    static bool WasMouseReleased(eMouseButton button = eMouseButton::LEFT);
    /// Positive away from the player.
    static float Wheel() { return _state.wheel; }

    /// The left button is the only finger: 1 from the frame of its press to that of its release, else 0.
    static int TouchCount() { return IsMouseHeld() || WasMouseReleased() ? 1 : 0; }
    /// Throws unless `index` is below `TouchCount()`.
    static Touch GetTouch(int index);

    /// Keys are named as printed on them: "Escape", "Return", "Left", "F5", "R". A repeat is no press.
    static bool WasKeyPressed(std::string_view key);
    static bool IsKeyHeld(std::string_view key);
    static bool WasBackPressed() { return WasKeyPressed("Escape"); }
    /// This frame's typing, in order.
    static const std::vector<KeyStroke>& KeyStrokes() { return _state.strokes; }

private:
    friend class Engine;

    struct State {
        Vec2 position{-1, -1};  ///< Outside the window until the mouse first moves.
        Vec2 lastPosition{-1, -1};
        std::array<bool, 3> isHeld{};
        std::array<bool, 3> wasHeld{};
        float wheel = 0;
        std::vector<std::string> heldKeys;
        std::vector<std::string> pressedKeys;
        std::vector<KeyStroke> strokes;
    };

    static void Reset();
    static void BeginFrame();
    /// Passes over events that are not of the mouse or the keyboard.
    static void Take(const platform::InputEvent& event);
    static void TakeKey(const platform::KeyChanged& change);

    static State _state;
};

}  // namespace ottra
