#pragma once

#include <utility>

#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/ProfileTransaction.h"
#include "profile/managers/CoinsManager.h"

namespace ottra::profile {

/// Thanks players for updating: whoever began on an older version gets each entry of the change log once.
class GameLogManager final : public Lifetime {
public:
    class Writable {
    public:
        Writable(GameLogManager& manager, IProfileWritable profile)
            : _manager(&manager), _profile(std::move(profile)) {}

        /// Pays for the entry that is due and marks it as taken. False when none is.
        bool TryToTakeNewVersionReward() const;

    private:
        Ref<GameLogManager> _manager;
        IProfileWritable _profile;
    };

    /// The first entry that is due; null when there is none.
    const conf::IConfGameLogObj* NewVersionReward() const;
    bool IsNeedToTakeReward() const { return NewVersionReward() != nullptr; }

    Writable GetWritable(const IProfileWritable& profile) { return {*this, profile}; }

private:
    DIVar<IProfile> _profile;
    DIVar<conf::IConf> _conf;
    DIVar<ICoinsManagerWritable> _coins;
};

using IGameLogManager = GameLogManager;
using IGameLogManagerWritable = GameLogManager::Writable;

}  // namespace ottra::profile
