#pragma once

#include <vector>

#include "conf/areas/Wheels.h"
#include "core/DI.h"
#include "profile/IHarvestingManager.h"
#include "profile/ProfileTransaction.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra::windows {

using eWheelReward = conf::eWheelReward;

/// What one sector of a fortune wheel holds, ready to be granted.
class WheelReward {
public:
    /// `rewards` is the configuration's own list, which outlives the record.
    WheelReward(int wheelId, const std::vector<conf::WheelPrize>& rewards) : _rewards(&rewards), _wheelId(wheelId) {}

    const std::vector<conf::WheelPrize>& Rewards() const { return *_rewards; }
    int WheelId() const { return _wheelId; }

    /// Marks the wheel taken and grants every prize, inside the caller's open save transaction. A second call grants
    /// everything again.
    void TakeReward(const profile::IProfileWritable& profile) const;

private:
    void Grant(const conf::WheelPrize& prize, const profile::IProfileWritable& profile) const;

    const std::vector<conf::WheelPrize>* _rewards;
    int _wheelId;
    DIVar<profile::IVirtualGoodsManager> _goods;
    DIVar<profile::ICoinsManagerWritable> _coins;
    DIVar<profile::IHarvestingManager> _harvesting;
};

/// A wheel's reward together with where its sector lies on the wheel.
class WheelSectorReward : public WheelReward {
public:
    WheelSectorReward(int wheelId, const std::vector<conf::WheelPrize>& rewards, int sectorId)
        : WheelReward(wheelId, rewards), _sectorId(sectorId) {}

    /// From 0, in the wheel's order.
    int SectorId() const { return _sectorId; }

private:
    int _sectorId;
};

}  // namespace ottra::windows
