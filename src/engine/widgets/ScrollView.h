#pragma once

#include "base/EnumNames.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace ottra {

/// What happens at the content's ends: it gives and springs back, it stops dead, or there are no ends.
enum class eScrollMovement { ELASTIC, CLAMPED, UNRESTRICTED };

constexpr auto EnumNames(eScrollMovement) {
    return NamesInOrder<eScrollMovement>("elastic", "clamped", "unrestricted");
}

/// Moves a content rectangle behind its parent, the viewport, by dragging, flinging and the wheel. The content's object
/// may also be moved directly. Runs on unscaled time.
class ScrollView final : public Component, public IPointerDownHandler, public IDragHandler, public IWheelHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    Transform& Content() const { return *_content; }
    Transform& Viewport() const;

    eScrollMovement Movement() const { return _movement; }
    void SetMovement(eScrollMovement movement) { _movement = movement; }

    /// Of the content, in the viewport's units a second; also while it is dragged or springs back.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _isDragging; }

    /// 0 shows the content's left or bottom end and 1 its right or top end; beyond them it is pulled past the end.
    /// Reads 0, and can be set to nothing else, when all of the content fits.
    float HorizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    float VerticalPosition() const { return Position(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    float Position(int axis) const;
    void SetPosition(int axis, float position);

    /// 1 on the axes that scroll, else 0.
    Vec2 Axes() const { return {_isHorizontal ? 1 : 0, _isVertical ? 1 : 0}; }
    /// The content's local positions at which it covers the viewport.
    Rect Range() const;
    /// How far the content would lie outside its range at that position.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 ToViewport(Vec2 pixel) const;
    void Coast(float seconds);

    Ref<Transform> _content;
    bool _isHorizontal = false;
    bool _isVertical = false;
    eScrollMovement _movement = eScrollMovement::ELASTIC;
    float _wheelStep = 140;  ///< Units a notch.

    Vec2 _velocity;
    Vec2 _lastPosition;
    Vec2 _grabOffset;  ///< From the pointer to the content.
    bool _isDragging = false;
};

}  // namespace ottra
