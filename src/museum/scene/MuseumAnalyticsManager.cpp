/*
 * Passes harvests and museum purchases on to the analytics, from the start of the component until
 * it is destroyed. The catcher is looked up at each event and not kept, so an event that finds
 * none is dropped quietly.
 */
#include "museum/scene/MuseumAnalyticsManager.h"

#include "analytics/IAnalyticsMapCatcher.h"

namespace ottra::museum {

void MuseumAnalyticsManager::OnStart() {
    _harvestingManager->OnHarvest().Subscribe(this, &MuseumAnalyticsManager::OnHarvest);
    _museumManager->OnBuyItem().Subscribe(this, &MuseumAnalyticsManager::OnBuyItem);
}

void MuseumAnalyticsManager::OnDestroy() {
    // Either service may be gone by now, so each is tested on its own before it is used.
    if (_harvestingManager) {
        _harvestingManager->OnHarvest().Unsubscribe(this);
    }
    if (_museumManager) {
        _museumManager->OnBuyItem().Unsubscribe(this);
    }
}

void MuseumAnalyticsManager::OnHarvest(int count) {
    if (const auto catcher = DI::Get<analytics::IAnalyticsMapCatcher>()) {
        catcher->SendMuseumBonus(count);
    }
}

void MuseumAnalyticsManager::OnBuyItem(const IMuseumItem& item) {
    if (const auto catcher = DI::Get<analytics::IAnalyticsMapCatcher>()) {
        catcher->SendBuyMuseumItem(item.Id());
    }
}

}  // namespace ottra::museum
