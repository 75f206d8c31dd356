#pragma once

#include <vector>

#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "profile/ProfileManager.h"

namespace ottra::profile {

/// Hands out golden cards, and keeps those won for later levels.
class GoldenCardsManager final : public Lifetime {
public:
    bool IsEnabled() const;
    /// The reserve, oldest first.
    std::vector<model::eCardFace> Cards() const { return _profile->GoldenCards().Cards(); }
    /// How many the coming level gets. The answer holds until `WriteLevelStart`, so quitting gains nothing.
    int CardsForLevel() const;

    // Each opens a transaction that does not save, and does nothing while another is open.
    void WriteLevelStart();
    void AddCard(model::eCardFace card, bool isUndo);
    void RemoveCard(model::eCardFace card, bool isUndo);

private:
    DIVar<conf::IConf> _conf;
    DIVar<IProfile> _profile;
    DIVar<IProfileManager> _profileManager;
};

using IGoldenCardsManager = const GoldenCardsManager;
using IGoldenCardsManagerWritable = GoldenCardsManager;

}  // namespace ottra::profile
