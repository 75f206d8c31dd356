/*
 * Keeps one shared state that events change and queries read. BeginFrame has to run before a
 * frame's events are taken: it saves the position and buttons for comparison and empties what
 * lasts one frame, while held keys and buttons carry over. Mouse presses and releases are found by
 * comparing two frames, key presses are recorded as they arrive.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace ottra {
namespace {

std::size_t Index(eMouseButton button) {
    return static_cast<std::size_t>(button);
}

}  // namespace

Input::State Input::_state;

bool Input::IsMouseHeld(eMouseButton button) {
    return _state.isHeld[Index(button)];
}

bool Input::WasMousePressed(eMouseButton button) {
    // A button that went down and up again between two calls of BeginFrame would be false in both
    // arrays, and neither press nor release would show.
    return IsMouseHeld(button) && !_state.wasHeld[Index(button)];
}

bool Input::WasMouseReleased(eMouseButton button) {
    return !IsMouseHeld(button) && _state.wasHeld[Index(button)];
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("There is no such touch");
    }
    // Movement before the press was made with no finger down, so the first frame of a touch has no
    // delta.
    return {MousePosition(), WasMousePressed() ? Vec2() : MouseDelta()};
}

bool Input::WasKeyPressed(std::string_view key) {
    return std::ranges::count(_state.pressedKeys, key) > 0;
}

bool Input::IsKeyHeld(std::string_view key) {
    return std::ranges::count(_state.heldKeys, key) > 0;
}

void Input::Reset() {
    _state = {};
}

void Input::BeginFrame() {
    _state.lastPosition = _state.position;
    _state.wasHeld = _state.isHeld;
    _state.wheel = 0;
    _state.pressedKeys.clear();
    _state.strokes.clear();
}

void Input::Take(const platform::InputEvent& event) {
    if (const auto* move = std::get_if<platform::MouseMoved>(&event)) {
        _state.position = move->position;
    } else if (const auto* change = std::get_if<platform::MouseButtonChanged>(&event)) {
        _state.position = change->position;
        _state.isHeld[Index(change->button)] = change->isDown;
    } else if (const auto* turn = std::get_if<platform::WheelTurned>(&event)) {
        // Turns within a frame add up: 2 notches and then -1 leave 0.1.
        _state.wheel += turn->notches * WHEEL_NOTCH;
    } else if (const auto* key = std::get_if<platform::KeyChanged>(&event)) {
        TakeKey(*key);
    } else if (const auto* typed = std::get_if<platform::TextTyped>(&event)) {
        _state.strokes.push_back({.text = typed->text});
    }
}

void Input::TakeKey(const platform::KeyChanged& change) {
    if (!change.isDown) {
        // The key stays in pressedKeys, so one that goes down and up within a frame still counts
        // as pressed.
        std::erase(_state.heldKeys, change.key);
        return;
    }
    // A repeat adds a stroke as well, but the check below keeps it from being a new press.
    _state.strokes.push_back({.key = change.key});
    if (!IsKeyHeld(change.key)) {
        _state.heldKeys.push_back(change.key);
        _state.pressedKeys.push_back(change.key);
    }
}

}  // namespace ottra
