#pragma once

#include <map>
#include <optional>

#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/ProfileTransaction.h"

namespace ottra::profile {

using IDifficultyManagerWritable = IDifficultyProfileWritable;

/// Draws each level's karma, which tells the deal how kind to be: the talon cards that a perfect player has to spare
/// or, below zero, the table cards left over. Karma is not saved.
class DifficultyManager final : public Lifetime {
public:
    /// Call before each start of the level, and before counting that attempt.
    void GenerateKarma(int levelId);
    /// The karma drawn last. When none was, warns and draws it now.
    int GetKarmaForLevel(int levelId);

    int MotherChainDisplacement() const { return _profile->Difficulty().MotherChainDisplacement(); }

    /// For the level editor: every level gets this karma.
    void SetForcedKarma(int karma) { _forcedKarma = karma; }
    void ResetForcedKarma() { _forcedKarma.reset(); }

    IDifficultyManagerWritable& GetWritable(const IProfileWritable& profile) const { return profile.Difficulty(); }

private:
    int DrawKarma(int levelId) const;

    DIVar<IProfile> _profile;
    DIVar<conf::IConf> _conf;
    std::map<int, int> _karmaMap;
    std::optional<int> _forcedKarma;
};

using IDifficultyManager = DifficultyManager;

}  // namespace ottra::profile
