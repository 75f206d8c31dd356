/*
 * Turns what the game tells the catchers into analytics events. Apart from the A/B worker, the
 * workers here subscribe in OnInit, hand the subscriptions to Keep, and fill an event for Send
 * when a signal comes. Levels, ad playback, A/B groups and the archive's version also go to the
 * mobile analytics, which take a plain name and a list of values. The A/B worker reports the
 * groups as it starts and stays reachable through a static reference, so that a start-up command
 * can use it later.
 */
#include "analytics/workers/Workers.h"

#include <cmath>

#include "analytics/events/Catalogue.h"
#include "analytics/sdk/MobileAnalytics.h"
#include "analytics/workers/WorkerPurchases.h"
#include "base/EnumNames.h"
#include "conf/ab/Bifurca.h"
#include "conf/ab/BifurcaHelper.h"
#include "datacache/DataCacheManager.h"
#include "platform/Platform.h"

namespace ottra::analytics {
namespace {

using sdk::MobileAnalytics;

// Flushes after its one event. Code with several events to report calls ReportEvent itself and
// flushes once at the end, as WorkerABTests::OnInit does.
void Report(const std::string& name, const MobileAnalytics::Values& values) {
    MobileAnalytics::ReportEvent(name, values);
    MobileAnalytics::Flush();
}

// Zero counts as easy: a karma of -1 gives "hard", 0 and 1 give "easy".
std::string LevelDifficulty(int karma) {
    return karma < 0 ? "hard" : "easy";
}

// A container that is not there counts as 0 coins, so the level's event still goes out.
int MetaCoins(const std::shared_ptr<profile::IMetaCoinsContainer>& container) {
    return container ? container->CalculateMetaCoins() : 0;
}

bool IsConnected() {
    return platform::Current().device.isNetworkReachable;
}

// Does nothing while there is no Bifurca instance, so the ad handlers can call it without a check.
void ReportImpression() {
    if (const Ref<conf::Bifurca> bifurca = conf::Bifurca::Inst()) {
        bifurca->Impression();
    }
}

}  // namespace

// The start and the end of a level have methods of their own, which also report to the mobile
// analytics. The three signals handled in place go to Send alone.
void WorkerLevel::OnInit() {
    Keep(_levelCatcher->OnActionStart().Subscribe(this, &WorkerLevel::OnActionStart));
    Keep(_levelCatcher->OnActionEnd().Subscribe(this, &WorkerLevel::OnActionEnd));
    Keep(_levelCatcher->OnUseBooster().Subscribe(this, [this](int lvlNum, const std::string& itemType) {
        events::EventUseBooster ev;
        ev.lvl_num = lvlNum;
        ev.item_type = itemType;
        Send(std::move(ev));
    }));
    Keep(_levelCatcher->OnStreakBonus().Subscribe(this, [this](int lvlNum, const std::string& itemType, int number) {
        events::EventStreakBonus ev;
        ev.lvl_num = lvlNum;
        ev.item_type = itemType;
        ev.number = number;
        Send(std::move(ev));
    }));
    Keep(_levelCatcher->OnEndCombo().Subscribe(this, [this](int lvlNum, int comboNum) {
        events::EventEndCombo ev;
        ev.lvl_num = lvlNum;
        ev.combo_num = comboNum;
        Send(std::move(ev));
    }));
}

// The two reports differ in content: the cost and the coins go only into the event, the start
// counter and the karma only to the mobile analytics.
void WorkerLevel::OnActionStart(int lvlNum, int actionCost, int lvlStartCounter, int karma) {
    events::EventActionStart ev;
    ev.lvl_num = lvlNum;
    ev.action_cost = actionCost;
    ev.metacoins_before_start = _metaCoinsGlobalContainer ? MetaCoins(_metaCoinsGlobalContainer->BeforeLevel()) : 0;
    Send(std::move(ev));
    Report("level_start", {{"level_number", lvlNum},
                           {"level_count", lvlStartCounter},
                           {"level_type", std::string("normal")},
                           {"level_diff", LevelDifficulty(karma)}});
}

// Sends the full result as an event, then a shorter report to the mobile analytics. Time,
// progress, start counter and karma are only in the report; score, stars, boosts and coins only in
// the event.
void WorkerLevel::OnActionEnd(int lvlNum, eLevelResult result, int score, int stars, int time, float percentComplete,
                              int lvlStartCounter, int karma, const sAnalyticsGameResult& analyticsGameResult) {
    // Without the coin economy earn and spend are both 0, and so is the delta.
    const bool hasEconomy = static_cast<bool>(_metaCoinsGlobalContainer);
    const int earn = hasEconomy ? MetaCoins(_metaCoinsGlobalContainer->Earn()) : 0;
    const int spend = hasEconomy ? MetaCoins(_metaCoinsGlobalContainer->Spend()) : 0;
    // Gives 1 for a boost that was used and 0 for one that was not, however often it was used,
    // because UsedBoosts is only asked whether it holds the boost.
    const auto used = [&analyticsGameResult](model::eBoost boost) {
        return analyticsGameResult.UsedBoosts.contains(boost) ? 1 : 0;
    };
    events::EventActionEnd ev;
    ev.lvl_num = lvlNum;
    // Losing and leaving both become 0 here; only the report below tells them apart.
    ev.result = result == eLevelResult::WIN ? 1 : 0;
    ev.score = score;
    ev.stars = stars;
    ev.undo_use_counts = analyticsGameResult.UndoUseCounter;
    ev.buy_cards_use_counts = analyticsGameResult.BuyCardsUseCounter;
    ev.wild_use_counts = analyticsGameResult.WildUseCounter;
    ev.golden_cards_use_counts = analyticsGameResult.GoldenCardsUseCounter;
    ev.use_boost_cut_counts = used(model::eBoost::CUT);
    ev.use_boost_wind_mill_counts = used(model::eBoost::WIND_MILL);
    ev.use_boost_wild_cards_counts = used(model::eBoost::WILD_CARDS);
    ev.metagold_earn = earn;
    ev.metagold_spend = spend;
    // Negative when the level cost more than it brought: 120 earned and 150 spent give -30.
    ev.metagold_delta = earn - spend;
    Send(std::move(ev));

    // Whatever is neither WIN nor LOSE is reported as "leave".
    const char* resultName = result == eLevelResult::WIN ? "win" : result == eLevelResult::LOSE ? "lose" : "leave";
    // The progress comes as a fraction and is reported in whole percent, cut and not rounded:
    // 0.756 gives 75.
    Report("level_finish", {{"level_number", lvlNum},
                            {"level_count", lvlStartCounter},
                            {"result", std::string(resultName)},
                            {"time", time},
                            {"progress", static_cast<int>(std::trunc(percentComplete * 100))},
                            {"level_type", std::string("normal")},
                            {"level_diff", LevelDifficulty(karma)}});
}

void WorkerMap::OnInit() {
    Keep(_mapCatcher->OnMuseumBonus().Subscribe(this, [this](int number) {
        events::EventMuseumBonus ev;
        ev.number = number;
        Send(std::move(ev));
    }));
    Keep(_mapCatcher->OnFortuneWheel().Subscribe(this, [this](int lvlNum, const std::string& itemType, int number) {
        events::EventFortuneWheel ev;
        ev.lvl_num = lvlNum;
        ev.item_type = itemType;
        ev.number = number;
        Send(std::move(ev));
    }));
    Keep(_mapCatcher->OnBuyMuseumItem().Subscribe(this, [this](const std::string& item) {
        events::EventBuyMuseumItem ev;
        ev.item = item;
        Send(std::move(ev));
    }));
}

void WorkerAd::OnInit() {
    // The event carries the count of the ads before this one.
    Keep(_adCatcher->OnInterstitial().Subscribe(this, [this] {
        Send(events::EventShowInterstitial());
        ReportImpression();
        OnShowAd();
    }));
    // Keeps the order used for an interstitial, with OnShowAd last, so that this ad is not yet in
    // the count its own event carries.
    Keep(_adCatcher->OnRewardVideo().Subscribe(this, [this] {
        Send(events::EventShowRewardVideo());
        ReportImpression();
        OnShowAd();
    }));
    // The catcher has separate signals for interstitials and rewarded videos, but the handlers are
    // shared. The word passed here becomes the report's ad_type.
    Keep(_adCatcher->OnInterstitialPlayStarted().Subscribe(
        this, [](const std::string& placement) { OnPlayStarted("interstitial", placement); }));
    Keep(_adCatcher->OnInterstitialPlayComplete().Subscribe(
        this, [](const std::string& placement, const std::string& result) {
            OnPlayComplete("interstitial", placement, result);
        }));
    Keep(_adCatcher->OnRewardedVideoPlayStarted().Subscribe(
        this, [](const std::string& placement) { OnPlayStarted("rewarded", placement); }));
    Keep(_adCatcher->OnRewardedVideoPlayComplete().Subscribe(
        this, [](const std::string& placement, const std::string& result) {
            OnPlayComplete("rewarded", placement, result);
        }));
}

// One start of playback gives two reports, first that an ad was available and then that it
// started. The connection is read anew for each.
void WorkerAd::OnPlayStarted(const char* adType, const std::string& placement) {
    Report("video_ads_available", {{"ad_type", std::string(adType)},
                                   {"placement", placement},
                                   {"result", std::string("success")},
                                   {"connection", IsConnected()}});
    Report("video_ads_started", {{"ad_type", std::string(adType)},
                                 {"placement", placement},
                                 {"result", std::string("start")},
                                 {"connection", IsConnected()}});
}

// The result is passed on just as the catcher gives it.
void WorkerAd::OnPlayComplete(const char* adType, const std::string& placement, const std::string& result) {
    Report("video_ads_watch", {{"ad_type", std::string(adType)},
                               {"placement", placement},
                               {"result", result},
                               {"connection", IsConnected()}});
}

// Static because LoadingCmd_BifurcaFail has no worker at hand. It goes through _inst, which is
// also empty again once the worker is destroyed.
void WorkerABTests::FailToTakeBifurca() {
    if (_inst) {
        _inst->Send(events::EventFailToTakeBifurcaData());
    }
}

void WorkerABTests::OnInit() {
    // Must come before the early return below: a player without groups is the very one
    // FailToTakeBifurca reports, and it needs _inst.
    _inst = this;
    const auto groups = _conf->ABTestManager().UserTestsAndGroups();
    if (groups.empty()) {
        return;
    }
    for (const auto& [test, group] : groups) {
        // Each test is an event of its own, with the test's name as the key and the player's group
        // as the value.
        MobileAnalytics::ReportEvent("abtest", {{test, group}});
    }
    MobileAnalytics::Flush();
}

void WorkerABTests::OnDestroy() {
    // Another worker may have taken the place since, and its reference must then stay.
    if (_inst == this) {
        _inst = nullptr;
    }
}

void WorkerFocus::OnInit() {
    // Without a session there is nothing to subscribe to, and the worker sends no events.
    if (const Ref<misc::ISession>& session = SessionProp()) {
        Keep(session->OnFocusSessionStart().Subscribe(this, [this] { Send(events::EventGotFocus()); }));
        Keep(session->OnFocusSessionEnd().Subscribe(this, [this] { Send(events::EventLostFocus()); }));
    }
}

void WorkerGlobal::OnInit() {
    const Ref<datacache::IDataCacheManager> dataCache = datacache::DataCacheManager::Inst();
    if (dataCache) {
        Keep(dataCache->OnUpdateVersion().Subscribe(this, &WorkerGlobal::OnUpdateVersion));
        // The archive may have got its version before this worker subscribed. That version is
        // reported at once, later ones through the signal.
        if (dataCache->ArchiveVersion()) {
            OnUpdateVersion();
        }
    }
    conf::BifurcaHelper::Inst().ProcRetention();
    // The coins manager is used without a check, so it must be bound before the workers start.
    Keep(_coinsManager->OnConsDec().Subscribe(this, &WorkerGlobal::OnConsDec));
}

void WorkerGlobal::OnUpdateVersion() {
    // An archive without a version is reported as 0.
    const int version = datacache::DataCacheManager::Inst()->ArchiveVersion().value_or(0);
    Send(events::EventConfigVersion());
    Report("config_version", {{"config_version", version}});
}

void WorkerGlobal::OnConsDec(int coins, profile::eConsDecCategory category) {
    // Spending without a category is left out of both the A/B helper's count and the events.
    if (category == profile::eConsDecCategory::NONE) {
        return;
    }
    conf::BifurcaHelper::Inst().SpendGold(coins, category);
    events::EventSpendGold ev;
    ev.spend_category = ToString(category);
    ev.spend_amount = coins;
    Send(std::move(ev));
}

// Makes new workers on each call, so a caller never gets ones that have already subscribed.
std::vector<std::shared_ptr<IWorker>> GameWorkers() {
    return {std::make_shared<WorkerPurchases>(), std::make_shared<WorkerLevel>(),   std::make_shared<WorkerMap>(),
            std::make_shared<WorkerAd>(),        std::make_shared<WorkerABTests>(), std::make_shared<WorkerFocus>(),
            std::make_shared<WorkerGlobal>()};
}

}  // namespace ottra::analytics
