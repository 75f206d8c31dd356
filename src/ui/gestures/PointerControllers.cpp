/*
 * Filters pointer callbacks down to touch events and raises them again as plain events, drag steps
 * or swipes. The two mouse components keep no gesture state beyond a drag's last position. The
 * swipe component arms on a press, measures each drag from there, and disarms once it has
 * recognised a swipe or a pointer is released.
 */
#include "ui/gestures/PointerControllers.h"

#include "platform/Platform.h"

namespace ottra {
namespace {

constexpr float MIN_DISTANCE_TO_SWIPE_INCH = 0.25f;

eSwipeDirection DirectionOf(Vec2 move) {
    // A tie counts as horizontal: a move of (3, 3) is RIGHT.
    if (std::abs(move.y) > std::abs(move.x)) {
        return move.y > 0 ? eSwipeDirection::UP : eSwipeDirection::DOWN;
    }
    return move.x > 0 ? eSwipeDirection::RIGHT : eSwipeDirection::LEFT;
}

}  // namespace

void GlobalMouseDownCatcher::OnPointerDown(const PointerEvent& event) {
    if (event.IsTouch()) {
        _onMouseDown.Raise();
    }
}

void GlobalMouseDownCatcher::OnPointerUp(const PointerEvent& event) {
    if (event.IsTouch()) {
        _onMouseUp.Raise();
    }
}

void GlobalMouseDownCatcher::OnDrag(const PointerEvent& event) {
    if (event.IsTouch()) {
        _onMouseDrag.Raise();
    }
}

void MouseController::OnPointerDown(const PointerEvent& event) {
    if (event.IsTouch()) {
        _onMouseDown.Raise();
        // The first drag step starts from here.
        _downPosition = event.position;
    }
}

void MouseController::OnPointerUp(const PointerEvent& event) {
    if (event.IsTouch()) {
        _onMouseUp.Raise();
    }
}

void MouseController::OnPointerClick(const PointerEvent& event) {
    if (event.IsTouch() && !event.isDragging) {
        _onMouseClick.Raise();
    }
}

void MouseController::OnDrag(const PointerEvent& event) {
    if (event.IsTouch()) {
        // The exchange hands out the last position and stores the new one, so steps join up: a
        // press at x 100 dragged to 110 and 125 gives 100 to 110, then 110 to 125.
        _onMouseDrag.Raise(std::exchange(_downPosition, event.position), event.position);
    }
}

void SwipeController::OnPointerDown(const PointerEvent& event) {
    // A press that is not a touch also disarms a swipe that was pending.
    _downMousePos = event.IsTouch() ? std::optional(event.position) : std::nullopt;
}

void SwipeController::OnPointerUp(const PointerEvent& /*event*/) {
    _downMousePos.reset();
}

void SwipeController::OnDrag(const PointerEvent& event) {
    if (!_downMousePos) {
        return;
    }
    const platform::Window& window = platform::Current().window;
    const Vec2 from = *_downMousePos;
    // Measuring in inches makes a swipe equally long on every screen: at 160 dots an inch it takes
    // more than 40 pixels.
    const Vec2 inches = (event.position - from) / window.Dpi();
    // The longer axis decides, not the diagonal: (0.2, 0.2) inches is no swipe yet, though its
    // length is about 0.28.
    if (std::max(std::abs(inches.x), std::abs(inches.y)) > MIN_DISTANCE_TO_SWIPE_INCH) {
        // Disarmed before the events, so further drags of this press are ignored; `from` is a copy
        // and stays valid.
        _downMousePos.reset();
        _onSwipeArbitraryDirection.Raise(from / window.Size(), event.position / window.Size());
        _onSwipe.Raise(DirectionOf(inches));
    }
}

}  // namespace ottra
