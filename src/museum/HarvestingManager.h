#pragma once

#include <memory>

#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "profile/IHarvestingManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "shop/IPurchaseManager.h"

namespace ottra::museum {

using profile::IHarvestingManager;
using profile::IHarvestingManagerWritable;

/// The coins that the museum's visitors leave. Everything is worked out on asking, from the clock, the configuration
/// and the profile's harvest timers; the manager keeps nothing of its own.
class HarvestingManager final : public IHarvestingManager, public Lifetime {
public:
    class Writable;

    bool Enable() const override;
    DateTime Time() const override;
    double TimeToHarvesting() const override;
    bool IsCanHarvest() const override;
    int CalcCoins() const override;

    const Event<>& OnUpdateCoins() const override { return _onUpdateCoins; }
    const Event<int>& OnHarvest() const override { return _onHarvest; }

    std::unique_ptr<IHarvestingManagerWritable> GetWritable(const profile::IProfileWritable& profile) override;

private:
    /// Seconds between two harvests as of now: shorter while a bonus runs.
    int Period() const;
    DateTime Now() const;

    DIVar<profile::IProfile> _profile;
    DIVar<conf::IConf> _conf;
    DIVar<IRealTimeSystem> _timeSystem;
    DIVar<iap::IPurchaseManager> _purchaseManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<profile::ICoinsManagerWritable> _coinsManager;
    Event<> _onUpdateCoins;
    Event<int> _onHarvest;
};

}  // namespace ottra::museum
