/*
 * Makes the analytics classes that live in the scene known to the component registry, each under a
 * fixed text name. The list covers the system, its catchers, the `misc` services and the HTTP
 * output.
 */
#include "analytics/Components.h"

#include "analytics/AnalyticsSystem.h"
#include "analytics/Catchers.h"
#include "analytics/broadcast/OtherBroadcasts.h"
#include "analytics/misc/AdvertisingIdentifier.h"
#include "analytics/misc/IPAddressService.h"
#include "analytics/misc/Session.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::analytics {

// The names are literals, so renaming a class does not change the name it is registered under.
// ConsoleBroadcast, AttributionBroadcast and KvAnalyticsBroadcast are absent because they are
// plain IBroadcast objects without a SceneSingleton base.
void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AnalyticsSystem>("AnalyticsSystem");
    registry.Add<AnalyticsGameCatcher>("AnalyticsGameCatcher");
    registry.Add<AnalyticsPurchaseCatcher>("AnalyticsPurchaseCatcher");
    registry.Add<AnalyticsMapCatcher>("AnalyticsMapCatcher");
    registry.Add<AnalyticsAdCatcher>("AnalyticsAdCatcher");
    registry.Add<AnalyticsTutorialCatcher>("AnalyticsTutorialCatcher");
    registry.Add<AnalyticsGameOldCatcher>("AnalyticsGameOldCatcher");
    registry.Add<AnalyticsPurchaseOldCatcher>("AnalyticsPurchaseOldCatcher");
    registry.Add<AnalyticsSettingsCatcher>("AnalyticsSettingsCatcher");
    registry.Add<misc::Session>("Session");
    registry.Add<misc::AdvertisingIdentifier>("AdvertisingIdentifier");
    registry.Add<misc::IPAddressService>("IPAddressService");
    registry.Add<HTTPBroadcast>("HTTPBroadcast");
}

}  // namespace ottra::analytics
