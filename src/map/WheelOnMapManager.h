#pragma once

#include <vector>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/IMapLevel.h"
#include "map/IWheelOnMapManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "ui/gestures/PointerControllers.h"

namespace ottra::map {

/// One wheel drawn above a level's button; its id is that level's number.
class WheelOnMap final : public Component, public IColliderHandler {
public:
    static void Describe(Schema<WheelOnMap>& schema);

    int WheelId() const { return _wheelId; }
    void SetWheelId(int wheelId) { _wheelId = wheelId; }
    Vec2 Position() const { return GetTransform().LocalPosition(); }
    /// Shown while its level is not yet opened.
    void UpdateState();
    void ActivateWheel() { Object().SetActive(true); }
    void CompleteWheel() { Object().SetActive(false); }
    const Event<WheelOnMap&>& OnDisabledClick() const { return _onDisabledClick; }

private:
    void OnStart() override;
    void OnColliderClick() override;

    int _wheelId = 0;
    bool _isGlobalMouseDown = false;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<IGlobalMouseDownCatcher> _globalMouseDownCatcher;
    Event<WheelOnMap&> _onDisabledClick;
};

using IWheelOnMap = WheelOnMap;

/// Makes a wheel point for each level number that carries a wheel and has a button.
class WheelOnMapManager final : public Component, public IWheelOnMapManager {
public:
    static void Describe(Schema<WheelOnMapManager>& schema);

    /// For the map's builder, before the manager wakes.
    void AddWheelNumber(int level) { _wheelNumbers.push_back(level); }

    void UpdateWheels() override;
    void ActivateWheel(int wheelId) override;
    void CompleteWheel(int wheelId) override;
    Vec2 GetWheelPosition(int wheelId) const override;
    const Event<>& OnWheelActivated() const override { return _onWheelActivated; }
    const Event<int>& OnDisabledClick() const override { return _onDisabledClick; }

private:
    void OnWake() override;
    Ref<WheelOnMap> Find(int wheelId) const;

    Ref<WheelOnMap> _template;
    Vec2 _offset{0, 42};
    std::vector<int> _wheelNumbers;
    std::vector<Ref<WheelOnMap>> _wheels;
    DIVar<IMapLevelsMediator> _mapLevels;
    Event<> _onWheelActivated;
    Event<int> _onDisabledClick;
};

}  // namespace ottra::map
