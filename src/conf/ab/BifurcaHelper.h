#pragma once

#include "core/DI.h"
#include "profile/ConsDecCategory.h"
#include "profile/Profile.h"

namespace ottra::conf {

/// The game's own metrics for the A/B-testing service.
class BifurcaHelper {
public:
    static BifurcaHelper& Inst();

    /// Reports that the player came back on day 1, 7, 14 or 30, once each.
    void ProcRetention() const;
    void SpendGold(int coins, profile::eConsDecCategory category) const;

private:
    DIVar<profile::IProfile> _profile;
};

using IBifurcaHelper = BifurcaHelper;

}  // namespace ottra::conf
