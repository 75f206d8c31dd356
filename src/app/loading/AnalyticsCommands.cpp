/*
 * Start-up commands that bring up the attribution service and the analytics. Each ends with
 * CompleteCommand, also when it had nothing to do; only the analytics client may complete later,
 * from its callback. Static state keeps the attribution from starting again when the game restarts
 * within one process.
 */
#include "app/loading/AnalyticsCommands.h"

#include <memory>

#include "analytics/AnalyticsSystem.h"
#include "analytics/Catchers.h"
#include "analytics/broadcast/KvAnalyticsBroadcast.h"
#include "analytics/client/KVAnalytics.h"
#include "analytics/misc/Session.h"
#include "analytics/sdk/MobileAnalytics.h"
#include "analytics/workers/Workers.h"
#include "conf/ab/BifurcaManager.h"
#include "core/CheatsDefine.h"
#include "core/DI.h"

namespace ottra::app {
namespace {

// Binds a catcher's one instance to its interface, the type by which the workers ask for it.
template <class Interface, class Catcher>
void BindCatcher() {
    DI::Bind<Interface>(Ref<Interface>(Catcher::Inst().Get()));
}

}  // namespace

void LoadingCmd_Attribution::Exec_w() {
    static bool isStarted = false;
    // The flag is set only if attribution is enabled, since the exchange comes second in the
    // condition.
    if (!CheatsDefine::DISABLE_ATTRIBUTION && !std::exchange(isStarted, true)) {
        analytics::sdk::Attribution::SetIsDebug(CheatsDefine::ATTRIBUTION_DEBUG);
        analytics::sdk::Attribution::Init(CheatsDefine::ATTRIBUTION_DEV_KEY(), CheatsDefine::STORE_APP_ID());
        analytics::sdk::Attribution::Start();
    }
    CompleteCommand();
}

void LoadingCmd_KVAnalytics::Exec_w() {
    // The client outlives restarts: it has started once this process.
    const Ref<kvanalytics::IKVAnalytics> client = kvanalytics::KVAnalytics::Inst();
    if (client->IsInit()) {
        CompleteCommand();
        return;
    }
    // The command completes in the callback, so it must not also complete here.
    client->Init(CheatsDefine::KV_ANALYTICS_APP_ID(), CheatsDefine::KV_ANALYTICS_SERVER_URL(),
                 CheatsDefine::KV_ANALYTICS_TOKEN(), CheatsDefine::KV_ANALYTICS_HASH_PRIVATE_KEY(), std::nullopt,
                 Guard([this] { CompleteCommand(); }));
}

void LoadingCmd_Analytics::Exec_w() {
    using namespace analytics;
    // Bound first: each worker finds its catcher when it starts.
    BindCatcher<IAnalyticsPurchaseCatcher, AnalyticsPurchaseCatcher>();
    BindCatcher<IAnalyticsTutorialCatcher, AnalyticsTutorialCatcher>();
    BindCatcher<IAnalyticsMapCatcher, AnalyticsMapCatcher>();
    BindCatcher<IAnalyticsGameCatcher, AnalyticsGameCatcher>();
    BindCatcher<IAnalyticsAdCatcher, AnalyticsAdCatcher>();

    const Ref<IAnalyticsSystem> system = AnalyticsSystem::Inst();
    // The list is a temporary that lasts for the whole loop, so its workers can be moved out.
    for (std::shared_ptr<IWorker>& worker : GameWorkers()) {
        system->PushWorker(std::move(worker));
    }
    system->PushBroadcast(std::make_shared<KvAnalyticsBroadcast>());
    // Comes last, when the catchers are bound and the workers and the broadcast are in place.
    system->Init(misc::Session::Inst());
    CompleteCommand();
}

void LoadingCmd_BifurcaFail::Exec_w() {
    const Ref<conf::IBifurcaManager> manager = DI::Get<conf::IBifurcaManager>();
    // All must hold: the manager exists, the player is new, has no A/B data, and none was
    // received.
    if (manager && !manager->IsOldUser() && manager->IsUserWithoutAnyBifurcaData() && !manager->IsDataReceived()) {
        analytics::WorkerABTests::FailToTakeBifurca();
    }
    CompleteCommand();
}

}  // namespace ottra::app
