/*
 * Ties each component class of the museum scene to a text name in the registry that the caller
 * passes in. It is a flat list without state of its own, and in every entry the name is spelled
 * like the class.
 */
#include "museum/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "museum/scene/MuseumAnalyticsManager.h"
#include "museum/scene/MuseumButton.h"
#include "museum/scene/MuseumCamera.h"
#include "museum/scene/MuseumCheatBtn.h"
#include "museum/scene/MuseumCoinTarget.h"
#include "museum/scene/MuseumDIContent.h"
#include "museum/scene/MuseumExitHandler.h"
#include "museum/scene/MuseumFirstWindow.h"
#include "museum/scene/MuseumHarvestingCoin.h"
#include "museum/scene/MuseumMediator.h"
#include "museum/scene/MuseumPearlPanel.h"
#include "museum/scene/MuseumRoom.h"
#include "museum/scene/MuseumSceneBuyBtn.h"
#include "museum/scene/MuseumSceneItem.h"

namespace ottra::museum {

// A new museum component needs its own line here to be known by name. When a class is renamed, its
// string has to stay as it is for as long as layouts use it, because they hold the string and not
// the type.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<MuseumDIContent>("MuseumDIContent");
    registry.Add<MuseumAnalyticsManager>("MuseumAnalyticsManager");
    registry.Add<MuseumMediator>("MuseumMediator");
    registry.Add<MuseumCamera>("MuseumCamera");
    registry.Add<MuseumRoom>("MuseumRoom");
    registry.Add<MuseumSceneItem>("MuseumSceneItem");
    registry.Add<MuseumSceneBuyBtn>("MuseumSceneBuyBtn");
    registry.Add<MuseumPearlPanel>("MuseumPearlPanel");
    registry.Add<MuseumButtonForMap>("MuseumButtonForMap");
    registry.Add<MuseumButtonForMuseum>("MuseumButtonForMuseum");
    registry.Add<MuseumActiveAnimate>("MuseumActiveAnimate");
    registry.Add<MuseumHarvestingCoin>("MuseumHarvestingCoin");
    registry.Add<MuseumHarvestingCoinSpawner>("MuseumHarvestingCoinSpawner");
    registry.Add<MuseumCoinTarget>("MuseumCoinTarget");
    registry.Add<MuseumFirstWindow>("MuseumFirstWindow");
    registry.Add<MuseumCheatBtn>("MuseumCheatBtn");
    registry.Add<MuseumExitHandler>("MuseumExitHandler");
}

}  // namespace ottra::museum
