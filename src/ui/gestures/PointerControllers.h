#pragma once

#include <optional>

#include "base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

// Components that turn the left button's doings on their object into events.

namespace ottra {

/// Tells of every press, release and drag on its area, for objects that care about a touch anywhere.
class GlobalMouseDownCatcher final : public Component,
                                     public IPointerDownHandler,
                                     public IPointerUpHandler,
                                     public IDragHandler {
public:
    const Event<>& OnMouseDown() const { return _onMouseDown; }
    const Event<>& OnMouseUp() const { return _onMouseUp; }
    const Event<>& OnMouseDrag() const { return _onMouseDrag; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<> _onMouseDown;
    Event<> _onMouseUp;
    Event<> _onMouseDrag;
};

using IGlobalMouseDownCatcher = GlobalMouseDownCatcher;

/// The same with clicks and positions. A press that was dragged is no click.
class MouseController final : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IDragHandler {
public:
    const Event<>& OnMouseDown() const { return _onMouseDown; }
    const Event<>& OnMouseUp() const { return _onMouseUp; }
    const Event<>& OnMouseClick() const { return _onMouseClick; }
    /// One step of a drag: from where and to where, in pixels.
    const Event<Vec2, Vec2>& OnMouseDrag() const { return _onMouseDrag; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<> _onMouseDown;
    Event<> _onMouseUp;
    Event<> _onMouseClick;
    Event<Vec2, Vec2> _onMouseDrag;
    Vec2 _downPosition;
};

using IMouseController = MouseController;

enum class eSwipeDirection { UP, DOWN, LEFT, RIGHT };

/// Recognises one swipe for each press, as soon as it is long enough.
class SwipeController final : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IDragHandler {
public:
    const Event<eSwipeDirection>& OnSwipe() const { return _onSwipe; }
    /// Comes first, with the swipe's two ends as fractions of the screen.
    const Event<Vec2, Vec2>& OnSwipeArbitraryDirection() const { return _onSwipeArbitraryDirection; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    std::optional<Vec2> _downMousePos;  ///< Pixels; absent when no swipe can come any more.
    Event<eSwipeDirection> _onSwipe;
    Event<Vec2, Vec2> _onSwipeArbitraryDirection;
};

using ISwipeController = SwipeController;

}  // namespace ottra
