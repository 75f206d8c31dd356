#pragma once

#include "analytics/IAnalyticsAdCatcher.h"
#include "analytics/IAnalyticsGameCatcher.h"
#include "analytics/IAnalyticsMapCatcher.h"
#include "analytics/IAnalyticsPurchaseCatcher.h"
#include "analytics/IAnalyticsTutorialCatcher.h"
#include "analytics/IAnalyticsUnboundCatchers.h"
#include "core/SceneSingleton.h"

// The catchers that the start-up binds. They live under the game's root, so a restart makes them anew, and the
// analytics workers of that run subscribe to the new ones.

namespace ottra::analytics {

class AnalyticsGameCatcher final : public SceneSingleton<AnalyticsGameCatcher>, public IAnalyticsGameCatcher {};

class AnalyticsPurchaseCatcher final : public SceneSingleton<AnalyticsPurchaseCatcher>,
                                       public IAnalyticsPurchaseCatcher {};

class AnalyticsMapCatcher final : public SceneSingleton<AnalyticsMapCatcher>, public IAnalyticsMapCatcher {};

class AnalyticsAdCatcher final : public SceneSingleton<AnalyticsAdCatcher>, public IAnalyticsAdCatcher {};

class AnalyticsTutorialCatcher final : public SceneSingleton<AnalyticsTutorialCatcher>,
                                       public IAnalyticsTutorialCatcher {};

// Never bound; see their interfaces.

class AnalyticsGameOldCatcher final : public SceneSingleton<AnalyticsGameOldCatcher>,
                                      public IAnalyticsGameOldCatcher {};

class AnalyticsPurchaseOldCatcher final : public SceneSingleton<AnalyticsPurchaseOldCatcher>,
                                          public IAnalyticsPurchaseOldCatcher {};

class AnalyticsSettingsCatcher final : public SceneSingleton<AnalyticsSettingsCatcher>,
                                       public IAnalyticsSettingsCatcher {};

}  // namespace ottra::analytics
