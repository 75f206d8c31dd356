#pragma once

#include "core/DIContext.h"
#include "game/view/routing/InputEventSystem.h"
#include "map/BuildingManager.h"
#include "map/BuildingUIPanel.h"
#include "map/MainHourlyBonusBtn.h"
#include "map/MapAnalyticsManager.h"
#include "map/MapGrayscale.h"
#include "map/MapLevelsMediator.h"
#include "map/MapMediator.h"
#include "map/MapPath.h"
#include "map/MapPlayer.h"
#include "map/MapSceneServices.h"
#include "map/WheelOnMapManager.h"
#include "ui/gestures/CameraScroll.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/screen/CameraFitters.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::map {

/// Publishes the map scene's objects under their interfaces from the moment it wakes until the scene goes. It must be
/// the scene's first object; a reference left empty is bound as empty.
class MapDIContext final : public DIContext {
public:
    static void Describe(Schema<MapDIContext>& schema);

private:
    void OnBind() override;

    Ref<MapMediator> _mapMediator;
    Ref<MapLevelsMediator> _levelsMediator;
    Ref<MapSoundManager> _mapSoundManager;
    Ref<WheelOnMapManager> _wheelOnMapManager;
    Ref<MapPlayer> _player;
    Ref<game::InputEventSystem> _inputEventSystem;
    Ref<GlobalMouseDownCatcher> _globalMoseDownCatcher;
    Ref<CoordConverter> _coordConverter;
    Ref<MapPath> _mapPath;
    Ref<MapGrayscaleMaterialManager> _mapGrayscaleMaterialManager;
    Ref<CameraMathWidthScale> _mainCamera;
    Ref<CameraScroll> _cameraScroll;
    Ref<BuildingManager> _buildingManager;
    Ref<BuildingUIPanelsManager> _buildingUIPanelsManager;
    Ref<BuildingCameraBehaviour> _buildingCameraBehaviour;
    Ref<MapAnalyticsManager> _mapAnalyticsManager;
    Ref<FlyingHourlyBonus> _flyingHourlyBonus;
    Ref<MainHourlyBonusBtn> _mainHourlyBonusBtn;
};

}  // namespace ottra::map
