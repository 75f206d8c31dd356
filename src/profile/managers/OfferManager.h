#pragma once

#include <vector>

#include "base/EnumNames.h"
#include "base/Event.h"
#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "core/RealTimeSystem.h"
#include "profile/ProfileManager.h"

namespace ottra::profile {

/// A player's first offer is the lantree offer; every later one is a special offer. The names are stored in the
/// profile.
enum class eOfferType { LANTREE_OFFER, SPECIAL_OFFER_PAYER, SPECIAL_OFFER_NONPAYER };

constexpr auto EnumNames(eOfferType) {
    return NamesInOrder<eOfferType>("LANTREE_OFFER", "SPECIAL_OFFER_PAYER", "SPECIAL_OFFER_NONPAYER");
}

/// Starts and ends the one discounted pack that is on sale for a limited time.
class OfferManager final : public Lifetime {
public:
    /// Ends an offer that ran out while the game was closed. The profile and the clock must be bound.
    OfferManager();

    bool IsOfferActive() const { return _profile->Offer().IsActive(); }
    /// Of the running or the last offer.
    eOfferType OfferType() const;
    /// An offer has started, run out or been bought.
    const Event<>& OnOfferChangeState() const { return _onOfferChangeState; }

    /// Whole seconds; 0 when no offer is running.
    int RemainingTime() const;
    const Event<>& OnUpdateRemainingTime() const { return _onUpdateRemainingTime; }

    /// The level at which this kind of offer opens, and the lost levels after which its popup returns.
    int OpenLevel() const;
    int FailCount() const;

    /// Starts the next offer if its time has come.
    void TryActivateOffer(const IProfileWritable& profile, int completedLevelId);
    /// Ends the running offer, because it was bought.
    void TryCompleteOffer(const IProfileWritable& profile);

    /// There are no ads until a special offer has had its chance.
    bool IsCanShowAD() const { return _profile->Offer().IsSpecialOfferWorked(); }

private:
    bool IsSpecial() const { return OfferType() != eOfferType::LANTREE_OFFER; }
    bool IsNextOfferDue(int completedLevelId) const;
    void MarkEnded(IOfferProfileWritable& offer) const;

    void StartTicking();
    /// Answers whether it ended the offer.
    bool Tick();

    DIVar<conf::IConf> _conf;
    DIVar<IProfile> _profile;
    DIVar<IProfileManager> _profileManager;
    DIVar<IRealTimeSystem> _clock;

    Event<> _onOfferChangeState;
    Event<> _onUpdateRemainingTime;
    /// One for each offer started: a bought offer keeps its tick until the planned end, so two may overlap.
    std::vector<Subscription> _ticks;
};

using IOfferManager = OfferManager;

}  // namespace ottra::profile
