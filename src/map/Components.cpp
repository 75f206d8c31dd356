/*
 * Registers the map's component classes with a ComponentRegistry, each under a string equal to its
 * class name.
 */
#include "map/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "map/Building.h"
#include "map/BuildingManager.h"
#include "map/BuildingUIPanel.h"
#include "map/ChapterEndPoint.h"
#include "map/CoinsPanel.h"
#include "map/MainHourlyBonusBtn.h"
#include "map/MainMuseumBtn.h"
#include "map/MainPearlPanel.h"
#include "map/MapAnalyticsManager.h"
#include "map/MapChapters.h"
#include "map/MapDIContext.h"
#include "map/MapGrayscale.h"
#include "map/MapHudButtons.h"
#include "map/MapLevel.h"
#include "map/MapLevelsMediator.h"
#include "map/MapMediator.h"
#include "map/MapPath.h"
#include "map/MapPlayer.h"
#include "map/MapSceneServices.h"
#include "map/WheelOnMapManager.h"

namespace ottra::map {

// The names are plain strings, so renaming a class leaves its registered name as it was and the
// compiler will not point out the difference. A new map component needs both its header above and
// a line here. Helpers that are not components, such as MoveLockers, have no entry.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<MapDIContext>("MapDIContext");
    registry.Add<MapAnalyticsManager>("MapAnalyticsManager");
    registry.Add<MapMediator>("MapMediator");
    registry.Add<MapChapters>("MapChapters");
    registry.Add<MapLevel>("MapLevel");
    registry.Add<MapLevelsMediator>("MapLevelsMediator");
    registry.Add<MapPlayer>("MapPlayer");
    registry.Add<MapPath>("MapPath");
    registry.Add<ChapterEndPoint>("ChapterEndPoint");
    registry.Add<WheelOnMap>("WheelOnMap");
    registry.Add<WheelOnMapManager>("WheelOnMapManager");
    registry.Add<MapGrayscaleMaterialManager>("MapGrayscaleMaterialManager");
    registry.Add<MapGrayscaleSprites>("MapGrayscaleSprites");
    registry.Add<MapGameMeshController>("MapGameMeshController");
    registry.Add<MapGameCloudsController>("MapGameCloudsController");
    registry.Add<MapSceneReloader>("MapSceneReloader");
    registry.Add<MapSoundManager>("MapSoundManager");
    registry.Add<MapUIHider>("MapUIHider");
    registry.Add<MapExitHandler>("MapExitHandler");
    registry.Add<CoinsPanel>("CoinsPanel");
    registry.Add<Building>("Building");
    // Declares no Describe of its own and gets the objects it works with through DIVar members.
    registry.Add<BuildingManager>("BuildingManager");
    // Registered for the template's sake: BuildingUIPanelsManager requires a panel of this class
    // in its schema and clones the others from it. IBuildingUIPanel is only an alias of the class,
    // so it needs no entry.
    registry.Add<BuildingUIPanel>("BuildingUIPanel");
    registry.Add<BuildingUIPanelsManager>("BuildingUIPanelsManager");
    registry.Add<BuildingCameraBehaviour>("BuildingCameraBehaviour");
    registry.Add<MainPearlPanel>("MainPearlPanel");
    registry.Add<MainMuseumBtn>("MainMuseumBtn");
    registry.Add<MainHourlyBonusBtn>("MainHourlyBonusBtn");
    registry.Add<FlyingHourlyBonus>("FlyingHourlyBonus");
    registry.Add<MapFreeCoinsBtn>("MapFreeCoinsBtn");
    registry.Add<MapCheatBtn>("MapCheatBtn");
    registry.Add<MainDoubleRewardsPanel>("MainDoubleRewardsPanel");
    registry.Add<OfferRewards>("OfferRewards");
}

}  // namespace ottra::map
