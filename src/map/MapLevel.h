#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/IMapLevel.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class Label;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::map {

/// One level's button on the map: its number, a locked or an open look and up to three stars. A press grows it, and a
/// tap that was not a drag of the map tells its registry.
class MapLevel final : public Component, public IMapLevel, public IColliderHandler {
public:
    static constexpr float SCALE_TIME = 0.3f;      ///< Seconds of the press and release effect.
    static constexpr float STAR_FADE_TIME = 0.5f;  ///< Seconds.
    static constexpr float PRESSED_SCALE = 1.2f;

    static void Describe(Schema<MapLevel>& schema);

    /// For the map's builder, before the button wakes.
    void SetLevel(int level) { _level = level; }

    int Level() const override { return _level; }
    Vec2 Position() const override { return GetTransform().LocalPosition(); }
    void ShowStars(int count) override;
    void Activate(bool enable, float time) override;
    void Deactivate(float time) override;
    const Event<IMapLevel&>& OnLevelClick() const override { return _onLevelClick; }
    const Event<IMapLevel&>& OnDisabledLevelClick() const override { return _onDisabledLevelClick; }

    bool IsEnable() const { return _isEnable; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnColliderDown() override;
    void OnColliderClick() override;
    void OnColliderUp() override;

    void OnGlobalMouseDown();
    void OnGlobalMouseUp();
    void OnGlobalMouseDrag() { _isGlobalMouseDown = false; }
    void TryPressEffect();
    void ScaleTo(float scale);
    Routine ClearGlobalPressNextFrame();
    Routine ClearPressNextFrame();
    void SetLookAlpha(float a, bool wasDeactivated);

    int _level = 0;
    Ref<SpriteRenderer> _button;
    Ref<SpriteRenderer> _buttonDisable;
    Ref<Label> _levelText;
    Ref<SceneObject> _oneStar;
    Ref<SceneObject> _twoStar;
    Ref<SceneObject> _threeStar;

    CoroutineInterpolator _alphaInterp{this};
    CoroutineInterpolator _scaleInterp{this};
    RoutineHandle _pendingRelease;
    bool _isActive = true;
    bool _isEnable = false;
    int _starCount = 0;
    bool _isMouseDown = false;
    bool _isGlobalMouseDown = false;

    DIVar<IGlobalMouseDownCatcher> _globalMouseDownCatcher;
    Event<IMapLevel&> _onLevelClick;
    Event<IMapLevel&> _onDisabledLevelClick;
};

}  // namespace ottra::map
