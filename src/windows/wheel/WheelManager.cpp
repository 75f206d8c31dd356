/*
 * Answers which wheels are still open and draws a sector by weight, combining the configured
 * wheels with the profile's record of completed ones. Both reward methods go through FindWheel,
 * and the draw then uses PickSector and raises an event. The profile is only read here.
 */
#include "windows/wheel/WheelManager.h"

#include "base/Assert.h"
#include "base/Numbers.h"
#include "platform/Platform.h"

namespace ottra::windows {

bool WheelManager::IsWheelExistAndNotTaken(int wheelId) const {
    return _conf->Wheels().IsWheelExistAfterLevel(wheelId) && !_profile->Wheels().IsWheelComplete(wheelId);
}

int WheelManager::GetClosestNotTakenWheel(int levelId) const {
    for (const int wheelId : _conf->Wheels().GetAllWheels()) {
        // A wheel at the given level itself does not count. With wheels 10, 20 and 30, level 10
        // and wheel 20 taken, the answer is 30.
        if (wheelId > levelId && !_profile->Wheels().IsWheelComplete(wheelId)) {
            return wheelId;
        }
    }
    return 0;
}

// DEFAULT and SUBSCRIPTION share one table and differ only in their weights. The result can be
// null after the check, so callers test it.
const conf::IConfWheel* WheelManager::FindWheel(int wheelId, eWheelType type) const {
    const conf::IConfWheel* wheel =
        type == eWheelType::PURCHASE ? _conf->Wheels().GetPurchaseWheel(wheelId) : _conf->Wheels().GetWheel(wheelId);
    Assert::Check(wheel != nullptr, "Wheel not exists.");
    return wheel;
}

std::vector<WheelSectorReward> WheelManager::GetAllRewards(int wheelId, eWheelType type) const {
    std::vector<WheelSectorReward> rewards;
    if (const conf::IConfWheel* wheel = FindWheel(wheelId, type)) {
        for (int i = 0; i < Count(wheel->Sectors); ++i) {
            rewards.emplace_back(wheelId, wheel->Sectors[i].Rewards, i);
        }
    }
    return rewards;
}

// With weights 1, 2, 1 and r = 2.5 the running sums are 1 and 3, so sector 1 is picked. An empty
// list gives -1, which GenerateRandomReward rules out beforehand.
int WheelManager::PickSector(const std::vector<float>& weights, float r) {
    float sum = 0;
    for (int i = 0; i < Count(weights); ++i) {
        sum += weights[i];
        if (sum >= r) {
            return i;
        }
    }
    return Count(weights) - 1;
}

std::optional<WheelSectorReward> WheelManager::GenerateRandomReward(int wheelId, eWheelType type) {
    const conf::IConfWheel* wheel = FindWheel(wheelId, type);
    if (wheel == nullptr || wheel->Sectors.empty()) {
        return std::nullopt;
    }
    std::vector<float> weights;
    float total = 0;
    for (const conf::IConfWheelSector& sector : wheel->Sectors) {
        weights.push_back(type == eWheelType::SUBSCRIPTION ? sector.SubscriptionProbability : sector.Probability);
        total += weights.back();
    }
    // Drawing up to the actual total means the weights need not add up to 1 or 100.
    const float r = platform::Current().random.Range(0.0f, total);
    const int sectorId = PickSector(weights, r);
    // This has to stay a reference to the configuration's list: the returned record keeps its
    // address, and a local copy would leave that pointer dangling.
    const std::vector<conf::WheelPrize>& rewards = wheel->Sectors[sectorId].Rewards;
    // Listeners hear of the prizes before the caller receives the record.
    _onWheelReward.Raise(rewards);
    return WheelSectorReward(wheelId, rewards, sectorId);
}

}  // namespace ottra::windows
