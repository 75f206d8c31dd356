#pragma once

#include <memory>

#include "base/DateTime.h"
#include "base/Event.h"
#include "profile/ProfileTransaction.h"

namespace ottra::profile {

/// Changes the harvest within one save transaction.
class IHarvestingManagerWritable {
public:
    virtual ~IHarvestingManagerWritable() = default;

    /// Switches the harvest on, with the first one ready at once.
    virtual void SetEnable() = 0;
    /// Makes it ready now, if it is switched on.
    virtual void SetToHarvest() = 0;
    virtual void ResetTimer() = 0;
    /// Pays the coins and starts the next period. Does nothing before it is ready.
    virtual void Harvest() = 0;
    /// Starts the bonus, in place of a running one.
    virtual void AddBonusTime(int seconds) = 0;
    virtual void SpeedUpFromWheel() = 0;
    /// Raises `OnUpdateCoins`.
    virtual void SendUpdateCoins() = 0;
};

/// The coins that the museum's visitors leave at intervals. The museum implements it.
class IHarvestingManager {
public:
    virtual ~IHarvestingManager() = default;

    virtual bool Enable() const = 0;
    /// When the next harvest is ready, in UTC, and the seconds until then; 0 or less means now.
    virtual DateTime Time() const = 0;
    virtual double TimeToHarvesting() const = 0;
    /// Says nothing about `Enable`.
    virtual bool IsCanHarvest() const = 0;
    /// One harvest, before a subscription doubles it.
    virtual int CalcCoins() const = 0;

    /// `CalcCoins` has changed.
    virtual const Event<>& OnUpdateCoins() const = 0;
    /// With the coins paid.
    virtual const Event<int>& OnHarvest() const = 0;

    virtual std::unique_ptr<IHarvestingManagerWritable> GetWritable(const IProfileWritable& profile) = 0;
};

}  // namespace ottra::profile
