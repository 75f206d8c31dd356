#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/IMapLevel.h"
#include "map/IMapPlayer.h"
#include "map/IWheelOnMapManager.h"
#include "profile/managers/GameProgressManager.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::map {

/// The player's avatar: it stands on the current level's button and hops in an arc to another level, onto a wheel or
/// to a chapter's end point.
class MapPlayer final : public Component, public IMapPlayer {
public:
    /// Map units by which a hop's top rises above the higher of its ends.
    static constexpr float ADDITION_Y_FOR_FLY_BETWEEN_LEVELS = 60;

    static void Describe(Schema<MapPlayer>& schema);

    int Level() const override { return _level; }
    void UpdateLevel(float time) override;
    void GoToWheel(float time, int wheelId) override;
    void GoToEndPoint(float time, int chapterId) override;
    const Event<>& OnUpdatePosition() const override { return _onUpdatePosition; }

private:
    void OnStart() override;
    void HopTo(Vec2 target, float time);

    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<IMapLevelsMediator> _levelsManager;
    DIVar<IWheelOnMapManager> _wheelOnMapManager;
    CoroutineInterpolator _moveInterp{this};
    int _level = 0;
    Event<> _onUpdatePosition;
};

}  // namespace ottra::map
