/*
 * Gives workers their shared life cycle and their way to send. `Init` stores the broadcast and the
 * session, then lets the worker subscribe; `SendEvent` takes a snapshot of the player's state,
 * wraps the event with it and broadcasts the result; `Destroy` ends the subscriptions. The
 * snapshot draws on several managers, and those that may be absent are replaced by zeros or
 * "NONE", so an event can go out before the profile is there.
 */
#include "analytics/workers/Worker.h"

#include <string>
#include <utility>
#include <vector>

#include "analytics/client/KVAnalytics.h"
#include "base/Text.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "datacache/DataCacheManager.h"
#include "platform/Platform.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/GoldenCardsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra::analytics {
namespace {

using events::Param;

/// The player's state as every event carries it, read at the moment of sending.
std::vector<Param> CommonProperties() {
    std::vector<std::pair<std::string, std::string>> groups;
    if (const auto conf = DI::Get<conf::IConf>()) {
        groups = conf->ABTestManager().UserTestsAndGroups();
    }
    // Each test is sent twice: a test "shop" with group "B" adds "shop_B" to the joined `ab_tests`
    // text and also makes a parameter `abt_shop` with the value "B".
    std::vector<std::string> summary;
    std::vector<Param> perTest;
    for (const auto& [test, group] : groups) {
        summary.push_back(test + "_" + group);
        perTest.emplace_back("abt_" + test, group);
    }
    const auto dataCache = datacache::DataCacheManager::Inst();
    // 0 stands both for no data cache and for a cache without an archive version.
    const int configVersion = dataCache ? dataCache->ArchiveVersion().value_or(0) : 0;

    // Used below without a null check, unlike the managers, so the analytics client must exist
    // before any worker sends.
    const Ref<kvanalytics::IKVAnalytics> client = kvanalytics::KVAnalytics::Inst();
    const auto progress = DI::Get<profile::IGameProgressManager>();
    const auto coins = DI::Get<profile::ICoinsManager>();
    const auto goods = DI::Get<profile::IVirtualGoodsManager>();
    const auto golden = DI::Get<profile::IGoldenCardsManager>();
    // Gives 0 when the goods manager is absent and also when it has no entry for this boost.
    const auto boost = [&goods](model::eBoost kind) {
        const IUpdatableValue<int>* value = goods ? goods->GetBoost(kind) : nullptr;
        return value != nullptr ? value->Value() : 0;
    };
    // Takes a pointer to a getter of the manager, so that the null check is written once for the
    // five plain counters below.
    const auto good = [&goods](const IUpdatableValue<int>& (profile::IVirtualGoodsManager::*read)() const) {
        return goods ? ((*goods).*read)().Value() : 0;
    };

    // The ad count is read from the store by its key because this free function cannot reach the
    // protected `ShowAdCount`.
    std::vector<Param> params = {
        {"in_game_time", client->TotalInGameTimeSec()},
        {"session", client->SessionNum()},
        {"session_time", client->SessionTimeSec()},
        {"count", client->EventsCount()},
        {"ad_views ", platform::Current().settings.GetInt(Worker::SHOW_AD_COUNT_KEY)},
        {"level", progress ? progress->MaxOpenedLevelId() : 0},
        {"gold_balance", coins ? coins->Coins().Value() : 0},
        {"pearls_balance", good(&profile::IVirtualGoodsManager::Pearls)},
        {"free_undo", good(&profile::IVirtualGoodsManager::FreeUndo)},
        {"free_wilds", good(&profile::IVirtualGoodsManager::FreeWilds)},
        {"free_cards", good(&profile::IVirtualGoodsManager::FreeCards)},
        {"free_rounds", good(&profile::IVirtualGoodsManager::FreeRounds)},
        {"boost_cut", boost(model::eBoost::CUT)},
        {"boost_wind_mill", boost(model::eBoost::WIND_MILL)},
        {"boost_wild_cards", boost(model::eBoost::WILD_CARDS)},
        {"golden_cards", golden ? static_cast<int>(golden->Cards().size()) : 0},
        {"ab_tests", summary.empty() ? std::string("NONE") : Join(summary, ",")},
        {"config_version", configVersion},
        {"global_metacoins", goods ? profile::MetaCoinsContainer::CreateFromProfile()->CalculateMetaCoins() : 0},
    };
    // The per-test parameters go last, after the fixed ones, so their varying number does not
    // shift the others.
    for (Param& param : perTest) {
        params.push_back(std::move(param));
    }
    return params;
}

}  // namespace

void Worker::Init(IBroadcast& broadcast, Ref<misc::ISession> session) {
    _broadcast = &broadcast;
    _session = std::move(session);
    // Must come last: a subscription made in `OnInit` may lead to `SendEvent`, which needs
    // `_broadcast`.
    OnInit();
}

void Worker::Destroy() {
    // Runs while the subscriptions are still active, so a worker can do its last work before they
    // are cancelled.
    OnDestroy();
    for (Subscription& subscription : _subscriptions) {
        subscription.Cancel();
    }
    _subscriptions.clear();
}

// The common properties are read here, once, and stored with the event; later changes to the
// player's state do not alter an event already sent. Needs `Init` to have set `_broadcast`.
void Worker::SendEvent(std::shared_ptr<const events::IEvent> ev) {
    _broadcast->Send(std::make_shared<const events::SuperProperties>(std::move(ev), CommonProperties()));
}

int Worker::ShowAdCount() {
    return platform::Current().settings.GetInt(SHOW_AD_COUNT_KEY);
}

void Worker::SetShowAdCount(int count) {
    platform::Current().settings.SetInt(SHOW_AD_COUNT_KEY, count);
}

}  // namespace ottra::analytics
