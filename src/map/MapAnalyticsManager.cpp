/*
 * Passes two events on to analytics: a level start from the map mediator, to which the current
 * level's id is added, and a harvest with its coin count.
 */
#include "map/MapAnalyticsManager.h"

namespace ottra::map {

void MapAnalyticsManager::OnStart() {
    _mapMediator->OnStartLevel().Subscribe(this, &MapAnalyticsManager::OnStartLevel);
    _harvestingManager->OnHarvest().Subscribe(this, &MapAnalyticsManager::OnHarvest);
}

void MapAnalyticsManager::OnDestroy() {
    if (_harvestingManager) {
        _harvestingManager->OnHarvest().Unsubscribe(this);
    }
}

void MapAnalyticsManager::OnStartLevel(int cost, int lvlStartCounter, int karma) {
    // The catcher is looked up at each report, and without one the report is dropped.
    if (const auto catcher = DI::Get<analytics::IAnalyticsGameCatcher>()) {
        catcher->SendActionStart(_gameProgressManager->CurrentLevel().LevelId(), cost, lvlStartCounter, karma);
    }
}

void MapAnalyticsManager::OnHarvest(int count) {
    if (const auto catcher = DI::Get<analytics::IAnalyticsMapCatcher>()) {
        catcher->SendMuseumBonus(count);
    }
}

}  // namespace ottra::map
