/*
 * Finds the change-log entry to reward by comparing the player's first version, the running one
 * and each entry's minimum, then pays it through the coins manager.
 */
#include "profile/managers/GameLogManager.h"

#include <string_view>

#include "base/Assert.h"
#include "ui/GameVer.h"

namespace ottra::profile {

namespace {

bool IsWellFormed(const GameVer& version, std::string_view name) {
    return Assert::Check(version.IsCorrectVersiont(), "GameLogManager.NewVersionReward: incorrect {}", name);
}

}  // namespace

const conf::IConfGameLogObj* GameLogManager::NewVersionReward() const {
    const GameVer first(_profile->GameLog().FirstGameVersion());
    const GameVer running;
    // Someone who began on the running version has not updated and gets nothing.
    if (!IsWellFormed(first, "firstGameVer") || !IsWellFormed(running, "curGameVer") || !running.IsGreaterThan(first)) {
        return nullptr;
    }

    for (const conf::IConfGameLogObj& entry : _conf->GameLog().Log()) {
        if (_profile->GameLog().IsRewardTaken(entry.Id())) {
            continue;
        }
        // An entry meant for a newer build, or with a malformed version, is passed over, and the
        // search goes on.
        const GameVer earliest(entry.MinBuildVer());
        if (IsWellFormed(earliest, "minBuildVer") && (running.IsEqual(earliest) || running.IsGreaterThan(earliest))) {
            return &entry;
        }
    }
    return nullptr;
}

bool GameLogManager::Writable::TryToTakeNewVersionReward() const {
    const conf::IConfGameLogObj* entry = _manager->NewVersionReward();
    if (entry == nullptr) {
        return false;
    }
    // Payment and mark share one transaction, so the next search skips this entry.
    _manager->_coins->CoinsInc(entry->CoinsReward(), _profile);
    _profile.GameLog().PushTakenReward(entry->Id());
    return true;
}

}  // namespace ottra::profile
