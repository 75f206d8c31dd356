/*
 * Moves a content rectangle inside its parent, the viewport, from drags, the wheel, leftover speed
 * and direct position requests. Pointer handlers set the content's local position at once, while
 * OnLateFrame either measures the speed of a drag in progress or, without one, lets Coast carry on
 * with that speed. Range gives the permitted positions and Overshoot the distance outside them, so
 * the handlers, Coast and the 0 to 1 positions share the same ends. Pointer pixels pass through
 * ToViewport first, because the content's position is kept in the viewport's space.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "engine/draw/Camera.h"
#include "engine/layout/ContentFitter.h"
#include "engine/schema/Schema.h"

namespace ottra {
namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.135f;
constexpr float SPRING_RATE = 20;     ///< Per second; it is back in about a third of one.
constexpr float DRAG_SMOOTHING = 10;  ///< Per second: how quickly the velocity follows the hand.
constexpr float RUBBER_GIVE = 0.55f;  ///< The share of the hand's way that the content follows just past an end.
constexpr float RESTING_SPEED = 1;    ///< Units a second.
constexpr float RESTING_DISTANCE = 0.05f;

/// Gives less and less, and never as much as the viewport is long.
float Rubber(float overshoot, float viewLength) {
    // Just past the end the content follows at 0.55 of the hand's way, then lags more: in a
    // viewport of 500, an overshoot of 100 gives a pull of 55 and a shift of about 49.5. Testing
    // the pull first also avoids dividing 0 by 0 for an empty viewport.
    const float pull = std::abs(overshoot) * RUBBER_GIVE;
    return pull > 0 ? std::copysign(viewLength * pull / (viewLength + pull), overshoot) : 0;
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Required("content", &ScrollView::_content);
    schema.Field("horizontal", &ScrollView::_isHorizontal);
    schema.Field("vertical", &ScrollView::_isVertical);
    schema.Field("movement", &ScrollView::_movement);
    schema.Field("wheelStep", &ScrollView::_wheelStep);
    schema.Check([](const ScrollView& view, const FieldContext& context) {
        if (!view._isHorizontal && !view._isVertical) {
            context.Fail("a ScrollView needs horizontal=\"true\" or vertical=\"true\"");
        }
    });
}

Transform& ScrollView::Viewport() const {
    return Ref(_content->Object().Parent())->GetTransform();
}

void ScrollView::OnDisable() {
    // The drag is dropped here too, so that a view enabled again starts at rest instead of
    // following an old grab.
    _isDragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    // The drag speed is a distance divided by this time, so a frame without time must not reach
    // it.
    if (seconds <= 0) {
        return;
    }
    if (_isDragging) {
        // Blending evens out jerky hand movement: from rest, 10 units in a 0.02 second frame
        // measure 500 units a second, of which a share of 0.2 is taken, giving 100.
        _velocity = Lerp(_velocity, (_content->LocalPosition() - _lastPosition) / seconds, seconds * DRAG_SMOOTHING);
    } else {
        Coast(seconds);
    }
    _lastPosition = _content->LocalPosition();
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.button == eMouseButton::LEFT) {
        _isDragging = true;
        _lastPosition = _content->LocalPosition();
        // Keeping this distance stops the content from jumping to the pointer: content at -100
        // grabbed at 30 gives -130, so a pointer at 50 asks for -80.
        _grabOffset = _lastPosition - ToViewport(event.position);
        StopMovement();
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging || event.button != eMouseButton::LEFT) {
        return;
    }
    const Vec2 wanted = ToViewport(event.position) + _grabOffset;
    const Vec2 overshoot = Overshoot(wanted);
    // Without the overshoot the position lies exactly at the end, which is final for CLAMPED;
    // ELASTIC adds a softened part of it back.
    Vec2 position = wanted - overshoot;
    if (_movement == eScrollMovement::ELASTIC) {
        const Vec2 view = Viewport().Size();
        position += Vec2(Rubber(overshoot.x, view.x), Rubber(overshoot.y, view.y));
    }
    // Only the change is masked by the axes, so a locked axis keeps the position it has rather
    // than going to 0.
    _content->SetLocalPosition(_content->LocalPosition() + (position - _content->LocalPosition()) * Axes());
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _isDragging &= event.button != eMouseButton::LEFT;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    const float step = event.wheelNotches * _wheelStep;
    // A view that scrolls both ways gives the wheel to the vertical axis. Two notches of 140 move
    // the content by 280.
    const Vec2 wanted = _content->LocalPosition() + (_isVertical ? Vec2(0, -step) : Vec2(step, 0));
    _content->SetLocalPosition(wanted - Overshoot(wanted));
    StopMovement();
}

float ScrollView::Position(int axis) const {
    const Rect range = Range();
    const float length = range.Size()[axis];
    // The highest local position reads 0 and the lowest 1: with a range from -700 to 0, a content
    // at -350 reads 0.5.
    return length > 0 ? (range.max[axis] - _content->LocalPosition()[axis]) / length : 0;
}

void ScrollView::SetPosition(int axis, float position) {
    if (ContentFitter* fitter = _content->Object().FindComponent<ContentFitter>(); fitter && fitter->IsEnabled()) {
        fitter->Fit();  // The caller may just have filled the content.
    }
    const Rect range = Range();
    Vec2 local = _content->LocalPosition();
    // Inverts Position. The value is not limited to 0 to 1, so a larger one places the content
    // past its end; with a range of no length it lands on the single permitted position.
    local[axis] = range.max[axis] - position * range.Size()[axis];
    _content->SetLocalPosition(local);
    _velocity[axis] = 0;
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    // A content smaller than the viewport counts as grown to it, about its pivot.
    const Vec2 size = Max(_content->Size() * _content->LocalScale(), view.Size());
    // At this position the content's low edge meets the viewport's; moved down by the surplus
    // length, its high edge does. A viewport from 0 to 500 and a content of 1200 with pivot 0 give
    // -700 to 0.
    const Vec2 highest = view.min + size * _content->Pivot();
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    if (_movement == eScrollMovement::UNRESTRICTED) {
        return {};
    }
    const Rect range = Range();
    return (position - Max(range.min, Min(position, range.max))) * Axes();
}

Vec2 ScrollView::ToViewport(Vec2 pixel) const {
    return Viewport().WorldToLocal(Ref(Camera::ForLayer(Object().Layer()))->ScreenToWorld(pixel));
}

void ScrollView::Coast(float seconds) {
    _velocity *= Axes();
    Vec2 position = _content->LocalPosition();
    const Vec2 overshoot = Overshoot(position);
    if (overshoot == Vec2() && _velocity == Vec2()) {
        return;
    }

    for (const int axis : {0, 1}) {
        float& velocity = _velocity[axis];
        if (_movement == eScrollMovement::ELASTIC && std::abs(overshoot[axis]) > RESTING_DISTANCE) {
            // A critically damped spring, solved exactly so that a long frame cannot make it swing.
            const float decay = std::exp(-SPRING_RATE * seconds);
            const float drift = (velocity + SPRING_RATE * overshoot[axis]) * seconds;
            // With an overshoot of 100, no speed and 0.05 seconds, decay is about 0.37 and drift
            // 100, which leaves an overshoot of about 74. Subtracting the old overshoot turns that
            // into a change of position.
            position[axis] += (overshoot[axis] + drift) * decay - overshoot[axis];
            velocity = (velocity - SPRING_RATE * drift) * decay;
        } else {
            velocity *= std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
            // An overshoot that gets here is either within the resting distance or in a CLAMPED
            // view, so the axis stops and the next line puts it exactly on its end.
            velocity = std::abs(velocity) < RESTING_SPEED || overshoot[axis] != 0 ? 0 : velocity;
            position[axis] += velocity * seconds - overshoot[axis];
        }
    }
    // The speed may have carried a CLAMPED content past its end within this very frame, so it is
    // cut back before it is shown there.
    _content->SetLocalPosition(_movement == eScrollMovement::CLAMPED ? position - Overshoot(position) : position);
    if (_movement == eScrollMovement::CLAMPED && Overshoot(position) != Vec2()) {
        StopMovement();
    }
}

}  // namespace ottra
