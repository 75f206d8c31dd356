#include "ui/gestures/CameraScroll.h"

#include <numeric>

#include "base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/schema/Schema.h"

namespace ottra {
namespace {

constexpr std::size_t REMEMBERED_MOVES = 3;
constexpr float WILD_FLING = 300;  ///< Units a frame.

// Shares of the distance that are made up each frame.
constexpr float BORDER_PULL = 0.3f;
constexpr float PATH_PULL = 0.05f;

constexpr float REST_SPEED = 0.1f;  ///< Units a frame.

/// The share of the inertia that survives this frame.
float Friction() {
    constexpr float LEAST = 0.95f;
    return Time::Delta() > 0 ? std::min(1 / (67 * Time::Delta()), LEAST) : LEAST;
}

}  // namespace

void CameraScroll::MoveInertial::Push(Vec2 move) {
    _inertials.push_back(move);
    if (_inertials.size() > REMEMBERED_MOVES) {
        _inertials.pop_front();
    }
    if (Length(Inertial()) > WILD_FLING) {
        Log::Info("!");
    }
}

Vec2 CameraScroll::MoveInertial::Inertial() const {
    if (_inertials.empty()) {
        return {};
    }
    return std::accumulate(_inertials.begin(), _inertials.end(), Vec2()) / static_cast<float>(_inertials.size());
}

void CameraScroll::MoveInertial::Mul(float factor) {
    for (Vec2& move : _inertials) {
        move *= factor;
    }
}

void CameraScroll::Describe(Schema<CameraScroll>& schema) {
    schema.Required("mainCamera", &CameraScroll::_mainCamera);
    schema.Field("additionalCameras", &CameraScroll::_additionalCameras);
    schema.Required("referenceCamera", &CameraScroll::_camera);
    schema.Required("leftBottom", &CameraScroll::_leftBottomMarker);
    schema.Required("rightTop", &CameraScroll::_rightTopMarker);
}

void CameraScroll::CameraMove(Vec2 potentialPosition, float time, bool isDisableInternalLogic,
                              eInterpolation interpolations, std::function<void()> onMoveComplete) {
    if (isDisableInternalLogic) {
        DisableLogic();
    }
    // Each step is held to the area again: the screen may turn during the move, and show more of the map than when
    // the target was set.
    _moveInterp.Interpolate(
        Position(), Confined(potentialPosition), time, [this](Vec2 position) { MoveTo(Confined(position)); },
        std::move(onMoveComplete), interpolations);
}

void CameraScroll::OnStart() {
    const Vec2 position = Position() + BORDER_PULL * WayBackFrom(Position());
    MoveTo({position.x, _path->GetInterpolatedPoint(position).y});
}

void CameraScroll::OnFrame() {
    // A screen that turned shows more of the map: the view keeps its middle unless that would show past the area, also
    // while a move has switched the coasting off.
    if (const Vec2 view = _mainCamera->RightTopPos() - _mainCamera->LeftBottomPos(); view != _lastViewSize) {
        _lastViewSize = view;
        MoveTo(Confined(Position()));
    }
    if (_isMouseDown && Input::TouchCount() == 1) {
        Drag();
    } else if (!_isMouseDown && _isInternalLogicActive) {
        Coast();
    }
}

void CameraScroll::OnPointerDown(const PointerEvent& event) {
    if (!event.IsTouch()) {
        return;
    }
    _isMouseDown = true;
    EnableLogic();
    _moveInertial.Clear();
    _downMousePosition = _camera->ScreenToWorld(event.position);
    _downCameraPosition = Position();
}

void CameraScroll::OnPointerUp(const PointerEvent& event) {
    if (event.IsTouch()) {
        _isMouseDown = false;
    }
}

void CameraScroll::Drag() {
    const Vec2 dragged = _camera->ScreenToWorld(Input::MousePosition()) - _downMousePosition;
    const Vec2 position = Confined(_downCameraPosition - dragged);
    _moveInertial.Push(position - Position());
    MoveTo(position);
}

void CameraScroll::Coast() {
    const Vec2 position = Position();
    const Vec2 inertia = _moveInertial.Inertial();
    const Vec2 toArea = BORDER_PULL * WayBackFrom(position);
    const Vec2 toPath(0, PATH_PULL * (_path->GetInterpolatedPoint(position).y - position.y));
    if (std::max({Length(inertia), Length(toArea), Length(toPath)}) > REST_SPEED) {
        MoveTo(Confined(position + inertia + toArea + toPath));
        _moveInertial.Mul(Friction());
    }
}

void CameraScroll::MoveTo(Vec2 position) {
    _mainCamera->GetTransform().SetPosition(position);
    for (const Ref<Camera>& camera : _additionalCameras) {
        camera->GetTransform().SetPosition(position);
    }
}

Vec2 CameraScroll::WayBackFrom(Vec2 position) const {
    const Vec2 halfView = (_mainCamera->RightTopPos() - _mainCamera->LeftBottomPos()) / 2.0f;
    const Vec2 fromBelow = Max(_leftBottomMarker->LocalPosition() - (position - halfView), Vec2());
    const Vec2 fromAbove = Min(_rightTopMarker->LocalPosition() - (position + halfView), Vec2());
    // A view that sticks out on both sides is centred; adding both ways would throw it from side to side for ever.
    const Vec2 areaCentre = (_leftBottomMarker->LocalPosition() + _rightTopMarker->LocalPosition()) / 2.0f;
    Vec2 way = fromBelow + fromAbove;
    for (const int axis : {0, 1}) {
        if (halfView[axis] > _rightTopMarker->LocalPosition()[axis] - areaCentre[axis]) {
            way[axis] = areaCentre[axis] - position[axis];
        }
    }
    return way;
}

}  // namespace ottra
