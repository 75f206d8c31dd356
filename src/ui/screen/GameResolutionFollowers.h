#pragma once

#include <vector>

#include "core/DI.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/GameResolutionManager.h"
#include "ui/screen/ResolutionManager.h"

// What moves along when the table is fitted to the screen.

namespace ottra {

/// Puts its object on the orientation's marker before each fitting.
class FieldOrientationPosition final : public Component {
public:
    static void Describe(Schema<FieldOrientationPosition>& schema);

private:
    void OnStart() override;
    void Place();

    Ref<Transform> _verticalRightMarker;
    Ref<Transform> _horizontalRightMarker;
    DIVar<IGameResolutionManager> _gameResolutionManager;
};

namespace resolution {

/// Centres its slots in equal columns across the viewport after each fitting.
class Table final : public Component {
public:
    static void Describe(Schema<Table>& schema);

    Vec2 LeftUp() const { return _gameResolutionManager->WorldLU(); }
    Vec2 RightDown() const { return _gameResolutionManager->WorldRD(); }

private:
    void OnStart() override;
    void SpreadSlots();

    DIVar<IGameResolutionManager> _gameResolutionManager;
    std::vector<Ref<Transform>> _slots;
};

}  // namespace resolution

/// Keeps an object laid out for the design screen at the top or bottom edge, and slides it in and out there. Its camera
/// must show 2048 units across.
class GameResolutionOffset final : public ScreenFitter {
public:
    static void Describe(Schema<GameResolutionOffset>& schema);

    void Show(float time) { Slide({}, time, INTERPOLATE_TYPE_SIN_DECEL); }
    void Hide(float time) { Slide(_closeOffset, time, INTERPOLATE_TYPE_SIN_ACEL); }
    Vec2 LocalOffset() const { return _localOffset; }
    void SetLocalOffset(Vec2 offset);

private:
    void Fit(const IResolutionManager& screen) override;
    void Slide(Vec2 to, float time, eInterpolation curve);

    Vec2 _closeOffset;
    bool _isBottom = true;
    CoroutineInterpolator _interp{this};
    Vec2 _localOffset;
    Vec2 _position;
};

}  // namespace ottra
