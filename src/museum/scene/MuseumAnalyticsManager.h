#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "museum/IMuseumManager.h"
#include "profile/IHarvestingManager.h"

namespace ottra::museum {

/// Reports to the analytics the visitors' coins collected in the museum and the exhibits bought.
class MuseumAnalyticsManager final : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    void OnHarvest(int count);
    void OnBuyItem(const IMuseumItem& item);

    DIVar<profile::IHarvestingManager> _harvestingManager;
    DIVar<IMuseumManager> _museumManager;
};

using IMuseumAnalyticsManager = MuseumAnalyticsManager;

}  // namespace ottra::museum
