#pragma once

#include "analytics/Catchers.h"
#include "analytics/workers/Worker.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/MetaCoins.h"

// The workers of levels, the map, ads, A/B tests, focus and the game as a whole. Purchases have a file of their own.

namespace ottra::analytics {

/// Levels played, and the boosts and combos in them.
class WorkerLevel final : public Worker {
private:
    void OnInit() override;

    void OnActionStart(int lvlNum, int actionCost, int lvlStartCounter, int karma);
    void OnActionEnd(int lvlNum, eLevelResult result, int score, int stars, int time, float percentComplete,
                     int lvlStartCounter, int karma, const sAnalyticsGameResult& analyticsGameResult);

    DIVar<IAnalyticsGameCatcher> _levelCatcher;
    DIVar<profile::IMetaCoinsGlobalContainer> _metaCoinsGlobalContainer;
};

/// The museum's harvest and exhibits, and the wheel.
class WorkerMap final : public Worker {
private:
    void OnInit() override;

    DIVar<IAnalyticsMapCatcher> _mapCatcher;
};

/// The ads shown, and how each ended.
class WorkerAd final : public Worker {
private:
    void OnInit() override;

    static void OnPlayStarted(const char* adType, const std::string& placement);
    static void OnPlayComplete(const char* adType, const std::string& placement, const std::string& result);

    DIVar<IAnalyticsAdCatcher> _adCatcher;
};

/// The player's A/B groups, once at the start.
class WorkerABTests final : public Worker {
public:
    /// Reports that a new player's groups did not come. Nothing before the worker has started.
    static void FailToTakeBifurca();

private:
    void OnInit() override;
    void OnDestroy() override;

    DIVar<conf::IConf> _conf;
    inline static Ref<WorkerABTests> _inst;
};

/// The game gaining and losing the focus.
class WorkerFocus final : public Worker {
private:
    void OnInit() override;
};

/// The data archive's version, and the gold spent.
class WorkerGlobal final : public Worker {
private:
    void OnInit() override;

    void OnUpdateVersion();
    void OnConsDec(int coins, profile::eConsDecCategory category);

    DIVar<profile::ICoinsManager> _coinsManager;
};

/// The game's workers, in the order in which the start-up hands them to the analytics system.
std::vector<std::shared_ptr<IWorker>> GameWorkers();

}  // namespace ottra::analytics
