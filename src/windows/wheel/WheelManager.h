#pragma once

#include <optional>
#include <vector>

#include "base/EnumNames.h"
#include "base/Event.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/Profile.h"
#include "windows/wheel/WheelReward.h"

namespace ottra::windows {

/// Which weights a draw uses, and which table: the free wheel's, a subscriber's extra spin on it, or the paid wheel's.
enum class eWheelType { DEFAULT, SUBSCRIPTION, PURCHASE };
constexpr auto EnumNames(eWheelType) {
    return NamesInOrder<eWheelType>("DEFAULT", "SUBSCRIPTION", "PURCHASE");
}

/// Told of every draw, with the drawn sector's prizes.
using dOnWheelAward = Event<const std::vector<conf::WheelPrize>&>;

/// The fortune wheels of the map: which are still to be taken, what their sectors hold, and the draw. A wheel's id is
/// the level after which it stands. Drawing changes nothing; granting the reward marks the wheel taken.
class IWheelManager : public virtual Lifetime {
public:
    virtual bool IsWheelExistAndNotTaken(int wheelId) const = 0;
    /// The first wheel after that level, in the configuration's order, that is not taken; 0 when there is none.
    virtual int GetClosestNotTakenWheel(int levelId) const = 0;
    /// One record a sector, in the wheel's order; empty, after a warning, for a wheel that does not exist.
    virtual std::vector<WheelSectorReward> GetAllRewards(int wheelId, eWheelType type) const = 0;
    /// None, after a warning, for a wheel that does not exist or has no sectors.
    virtual std::optional<WheelSectorReward> GenerateRandomReward(int wheelId, eWheelType type) = 0;
    virtual const dOnWheelAward& OnWheelReward() const = 0;
};

class WheelManager final : public IWheelManager {
public:
    bool IsWheelExistAndNotTaken(int wheelId) const override;
    int GetClosestNotTakenWheel(int levelId) const override;
    std::vector<WheelSectorReward> GetAllRewards(int wheelId, eWheelType type) const override;
    std::optional<WheelSectorReward> GenerateRandomReward(int wheelId, eWheelType type) override;
    const dOnWheelAward& OnWheelReward() const override { return _onWheelReward; }

    /// The sector that `r`, from 0 to the sum of the weights, falls on: the first whose running sum, in single
    /// precision, reaches it. A tie goes to the earlier sector, and the last one takes whatever is left.
    static int PickSector(const std::vector<float>& weights, float r);

private:
    const conf::IConfWheel* FindWheel(int wheelId, eWheelType type) const;

    DIVar<conf::IConf> _conf;
    DIVar<profile::IProfile> _profile;
    dOnWheelAward _onWheelReward;
};

}  // namespace ottra::windows
