/*
 * Takes an offer from start to end, with its state kept in the profile so that it outlasts a
 * restart. Activation stores the end time and subscribes to the clock's seconds; each tick then
 * checks whether that time has passed and ends the offer in a transaction of its own. A purchase
 * ends it earlier, within the caller's transaction. Every ending sets the worked flag, which makes
 * the next offer a special one.
 */
#include "profile/managers/OfferManager.h"

#include <algorithm>

#include "base/Numbers.h"

namespace ottra::profile {

OfferManager::OfferManager() {
    // The tick comes first to end an offer whose time is over; one that still runs, or cannot be
    // ended yet, gets a subscription.
    if (IsOfferActive() && !Tick()) {
        StartTicking();
    }
}

eOfferType OfferManager::OfferType() const {
    // Activation stores a type only for special offers, so a name that does not parse has to mean
    // the lantree offer.
    return ParseEnum<eOfferType>(_profile->Offer().OfferType()).value_or(eOfferType::LANTREE_OFFER);
}

int OfferManager::RemainingTime() const {
    if (!IsOfferActive()) {
        return 0;
    }
    // An offer can stay active past its end while a transaction is open; the difference is then
    // negative and shows as 0.
    return std::max(0, TruncateToInt((_profile->Offer().LifeToDt() - _clock->TimeUtc()).TotalSeconds()));
}

int OfferManager::OpenLevel() const {
    return IsSpecial() ? _conf->Offer().SpecialOpenLevel() : _conf->Offer().LantreeOpenLevel();
}

int OfferManager::FailCount() const {
    return IsSpecial() ? _conf->Offer().SpecialFailCount() : _conf->Offer().LantreeFailCount();
}

void OfferManager::TryActivateOffer(const IProfileWritable& profile, int completedLevelId) {
    if (IsOfferActive() || !IsNextOfferDue(completedLevelId)) {
        return;
    }

    IOfferProfileWritable& offer = profile.Offer();
    const bool isSpecial = offer.IsWorked();
    const int lifeTime = isSpecial ? _conf->Offer().SpecialLifeTime_s() : _conf->Offer().LantreeLifeTime_s();
    offer.SetIsActive(true);
    offer.SetLifeToDt(_clock->TimeUtc() + TimeSpan::FromSeconds(lifeTime));
    if (isSpecial) {
        offer.SetOfferType(
            ToString(profile.IsPayer() ? eOfferType::SPECIAL_OFFER_PAYER : eOfferType::SPECIAL_OFFER_NONPAYER));
    }
    StartTicking();

    // The caller's transaction is still open here, so a listener cannot open one of its own.
    _onOfferChangeState.Raise();
    _onUpdateRemainingTime.Raise();
}

void OfferManager::TryCompleteOffer(const IProfileWritable& profile) {
    if (!profile.Offer().IsActive()) {
        return;
    }
    MarkEnded(profile.Offer());
    _onOfferChangeState.Raise();
}

bool OfferManager::IsNextOfferDue(int completedLevelId) const {
    IOfferProfile& offer = _profile->Offer();
    const conf::IConfOffer& rules = _conf->Offer();
    if (!offer.IsWorked()) {
        return completedLevelId >= rules.LantreeOpenLevel();
    }

    // The pause runs from the planned end, even if the offer was bought sooner: planned for 12:00
    // with 3600 seconds, it lasts until 13:00. It applies only once a special offer has ended, so
    // the first one follows the lantree offer without a wait.
    const DateTime pauseEnd = offer.LifeToDt() + TimeSpan::FromSeconds(rules.SpecialReduceIn_s());
    const bool isPaused = offer.IsSpecialOfferWorked() && _clock->TimeUtc() < pauseEnd;
    return completedLevelId >= rules.SpecialOpenLevel() && !isPaused;
}

void OfferManager::MarkEnded(IOfferProfileWritable& offer) const {
    offer.SetIsActive(false);
    offer.SetIsWorked(true);
    // Asks for the type of the offer being ended, which stays stored until a special offer
    // overwrites it.
    if (IsSpecial()) {
        offer.SetIsSpecialOfferWorked(true);
    }
}

void OfferManager::StartTicking() {
    _ticks.push_back(_clock->OnUpdateSec().Subscribe(this, [this] {
        if (Tick()) {
            _ticks.front().Cancel();
            _ticks.erase(_ticks.begin());
        }
    }));
}

bool OfferManager::Tick() {
    _onUpdateRemainingTime.Raise();
    // The map holds a transaction open while a wheel spins; the offer then lasts a little longer.
    if (_clock->TimeUtc() < _profile->Offer().LifeToDt() || _profileManager->IsTransactionInProcess()) {
        return false;
    }

    auto transaction = _profileManager->CreateSaveTransaction(true);
    MarkEnded(transaction.Offer());
    // Closed before the event is raised, so that listeners can open transactions of their own.
    transaction.Dispose();
    _onOfferChangeState.Raise();
    return true;
}

}  // namespace ottra::profile
