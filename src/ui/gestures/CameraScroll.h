#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/DI.h"
#include "engine/input/PointerHandlers.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/CameraFitters.h"

namespace ottra {

/// The line along which a scrolled camera settles.
class IMapPath {
public:
    virtual ~IMapPath() = default;
    /// The path's point at the x of `position`.
    virtual Vec2 GetInterpolatedPoint(Vec2 position) const = 0;
};

/// Lets the player drag the map's camera within a marked area. Let go, it coasts and drifts to the path's height.
/// The parents of the camera and of the markers must lie at the origin, unscaled.
class CameraScroll final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Schema<CameraScroll>& schema);

    /// Moves as near to `potentialPosition` as the area allows, replacing a move under way.
    void CameraMove(Vec2 potentialPosition, float time, bool isDisableInternalLogic, eInterpolation interpolations,
                    std::function<void()> onMoveComplete = {});

    /// Coasting and drifting. Any press switches them on again.
    void EnableLogic() { _isInternalLogicActive = true; }
    void DisableLogic() { _isInternalLogicActive = false; }
    Vec2 Position() const { return _mainCamera->GetTransform().Position(); }

private:
    /// The last few frames' moves of a drag, whose mean carries on after it.
    class MoveInertial {
    public:
        void Push(Vec2 move);
        Vec2 Inertial() const;
        void Mul(float factor);
        void Clear() { _inertials.clear(); }

    private:
        std::deque<Vec2> _inertials;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Drag();
    void Coast();
    void MoveTo(Vec2 position);
    /// What would bring the view back inside the area if the camera stood at `position`.
    Vec2 WayBackFrom(Vec2 position) const;
    Vec2 Confined(Vec2 position) const { return position + WayBackFrom(position); }

    Ref<CameraMathWidthScale> _mainCamera;
    std::vector<Ref<Camera>> _additionalCameras;  ///< Kept at the main camera's position.
    Ref<Camera> _camera;                          ///< Measures the drag, so it must stand still.
    Ref<Transform> _leftBottomMarker;
    Ref<Transform> _rightTopMarker;
    bool _isMouseDown = false;
    Vec2 _downMousePosition;
    Vec2 _downCameraPosition;
    MoveInertial _moveInertial;
    DIVar<IMapPath> _path;
    CoroutineInterpolator _moveInterp{this};
    bool _isInternalLogicActive = true;
    Vec2 _lastViewSize;  ///< World units, as the view was when last held to the area.
};

using ICameraScroll = CameraScroll;

}  // namespace ottra
