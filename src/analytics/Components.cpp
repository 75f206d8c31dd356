#include "analytics/Components.h"

#include "analytics/AnalyticsSystem.h"
#include "analytics/Catchers.h"
#include "analytics/broadcast/OtherBroadcasts.h"
#include "analytics/misc/Session.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::analytics {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<AnalyticsSystem>("AnalyticsSystem");
    registry.Add<AnalyticsGameCatcher>("AnalyticsGameCatcher");
    registry.Add<AnalyticsPurchaseCatcher>("AnalyticsPurchaseCatcher");
    registry.Add<AnalyticsMapCatcher>("AnalyticsMapCatcher");
    registry.Add<AnalyticsAdCatcher>("AnalyticsAdCatcher");
    registry.Add<AnalyticsTutorialCatcher>("AnalyticsTutorialCatcher");
    registry.Add<misc::Session>("Session");
    registry.Add<HTTPBroadcast>("HTTPBroadcast");
}

}  // namespace ottra::analytics
