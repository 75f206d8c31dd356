/*
 * Grants a wheel's prizes to the player's profile. TakeReward marks the wheel complete and then
 * passes each prize to Grant, which sends it to the harvesting, coin or goods manager by its kind.
 * All changes go through the one writable profile the caller supplies.
 */
#include "windows/wheel/WheelReward.h"

#include "base/Assert.h"

namespace ottra::windows {

void WheelReward::TakeReward(const profile::IProfileWritable& profile) const {
    profile.Wheels().CompleteWheel(_wheelId);
    for (const conf::WheelPrize& prize : Rewards()) {
        Grant(prize, profile);
    }
}

void WheelReward::Grant(const conf::WheelPrize& prize, const profile::IProfileWritable& profile) const {
    // Handled before the count check because a harvest speed-up needs no count. It returns even
    // without a harvesting manager, so this kind never reaches the switch.
    if (prize.kind == eWheelReward::HARVEST) {
        if (const Ref<profile::IHarvestingManager> harvesting = _harvesting.Value()) {
            harvesting->GetWritable(profile)->SpeedUpFromWheel();
        }
        return;
    }
    // For the remaining kinds, a prize without a count grants nothing.
    if (!prize.count) {
        return;
    }
    const int count = *prize.count;
    if (prize.kind == eWheelReward::COINS) {
        _coins->CoinsInc(count, profile);
        return;
    }
    profile::IVirtualGoodsManagerWritable goods = _goods->GetWritable(profile);
    switch (prize.kind) {
        case eWheelReward::FREE_ROUNDS: goods.FreeRounds().Increase(count); break;
        case eWheelReward::DOUBLE_CREDITS: goods.DoubleCredits().Increase(count); break;
        case eWheelReward::JOKER: goods.FreeWilds().Increase(count); break;
        case eWheelReward::UNDO: goods.FreeUndo().Increase(count); break;
        case eWheelReward::ADD_CARDS: goods.FreeCards().Increase(count); break;
        // HARVEST and COINS have already returned, so a newly added kind ends up here until it
        // gets its own case.
        default: Assert::Check(false, "WheelReward.TakeReward: unknown reward {}", static_cast<int>(prize.kind));
    }
}

}  // namespace ottra::windows
