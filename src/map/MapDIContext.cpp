/*
 * Takes the map scene's objects from named schema fields and publishes them for injection, nearly
 * all under an interface instead of their own class. `Describe` ties each field name to a member,
 * and `OnBind` hands those same members to the container. The fields therefore have to be filled
 * before the binding runs, and the binding has to run before another object asks for one of these
 * types.
 */
#include "map/MapDIContext.h"

#include "engine/schema/Schema.h"

namespace ottra::map {

// The strings are keys in their own right, apart from the member names. A member can be renamed
// freely, but its string has to stay as the scene's data spells it, `globalMoseDownCatcher`
// included.
void MapDIContext::Describe(Schema<MapDIContext>& schema) {
    schema.Field("mapMediator", &MapDIContext::_mapMediator);
    schema.Field("levelsMediator", &MapDIContext::_levelsMediator);
    schema.Field("mapSoundManager", &MapDIContext::_mapSoundManager);
    schema.Field("wheelOnMapManager", &MapDIContext::_wheelOnMapManager);
    schema.Field("player", &MapDIContext::_player);
    schema.Field("inputEventSystem", &MapDIContext::_inputEventSystem);
    schema.Field("globalMoseDownCatcher", &MapDIContext::_globalMoseDownCatcher);
    schema.Field("coordConverter", &MapDIContext::_coordConverter);
    schema.Field("mapPath", &MapDIContext::_mapPath);
    schema.Field("mapGrayscaleMaterialManager", &MapDIContext::_mapGrayscaleMaterialManager);
    schema.Field("mainCamera", &MapDIContext::_mainCamera);
    schema.Field("cameraScroll", &MapDIContext::_cameraScroll);
    schema.Field("buildingManager", &MapDIContext::_buildingManager);
    schema.Field("buildingUIPanelsManager", &MapDIContext::_buildingUIPanelsManager);
    schema.Field("buildingCameraBehaviour", &MapDIContext::_buildingCameraBehaviour);
    schema.Field("mapAnalyticsManager", &MapDIContext::_mapAnalyticsManager);
    schema.Field("flyingHourlyBonus", &MapDIContext::_flyingHourlyBonus);
    schema.Field("mainHourlyBonusBtn", &MapDIContext::_mainHourlyBonusBtn);
}

// The type in angle brackets is the one that users must ask for: `MapGrayscaleManager`, for one,
// finds the material manager only as `IMapGrayscaleMaterialManager`.
void MapDIContext::OnBind() {
    Bind<game::IInputEventSystem>(_inputEventSystem);
    Bind<IMapLevelsMediator>(Ref<IMapLevelsMediator>(_levelsMediator));
    Bind<IMapPlayer>(Ref<IMapPlayer>(_player));
    Bind<IGlobalMouseDownCatcher>(_globalMoseDownCatcher);
    Bind<IMapSoundManager>(_mapSoundManager);
    Bind<IMapMediator>(Ref<IMapMediator>(_mapMediator));
    Bind<IWheelOnMapManager>(Ref<IWheelOnMapManager>(_wheelOnMapManager));
    Bind<IMapAnalyticsManager>(_mapAnalyticsManager);
    Bind<ICoordConverter>(_coordConverter);
    Bind<IMapPath>(Ref<IMapPath>(_mapPath));
    Bind<IBuildingManager>(Ref<IBuildingManager>(_buildingManager));
    Bind<IMapGrayscaleMaterialManager>(Ref<IMapGrayscaleMaterialManager>(_mapGrayscaleMaterialManager));
    Bind<IBuildingUIPanelsManager>(_buildingUIPanelsManager);
    // The one binding under a concrete class, so users of the camera name `CameraMathWidthScale`
    // itself.
    Bind<CameraMathWidthScale>(_mainCamera);
    Bind<IBuildingCameraBehaviour>(_buildingCameraBehaviour);
    Bind<ICameraScroll>(_cameraScroll);
    Bind<IFlyingHourlyBonus>(_flyingHourlyBonus);
    Bind<IMainHourlyBonusBtn>(_mainHourlyBonusBtn);
}

}  // namespace ottra::map
