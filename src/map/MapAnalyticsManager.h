#pragma once

#include "analytics/IAnalyticsGameCatcher.h"
#include "analytics/IAnalyticsMapCatcher.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "map/IMapMediator.h"
#include "profile/IHarvestingManager.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::map {

/// Reports to the analytics the levels started from the map and the visitors' coins collected there, so that the
/// map itself needs no word of analytics.
class MapAnalyticsManager final : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    void OnStartLevel(int cost, int lvlStartCounter, int karma);
    void OnHarvest(int count);

    DIVar<IMapMediator> _mapMediator;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<profile::IHarvestingManager> _harvestingManager;
};

using IMapAnalyticsManager = MapAnalyticsManager;

}  // namespace ottra::map
