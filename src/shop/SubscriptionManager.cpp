#include "shop/SubscriptionManager.h"

#include "base/Assert.h"
#include "base/Log.h"

namespace ottra::managers {

bool SubscriptionManager::IsSubscriptionLevelReached() const {
    return Level() >= _conf->Global().SubscriptionLevel();
}

bool SubscriptionManager::IsCanShowSubscriptionPurchase() {
    if (!IsCanBuySubscription() || _isJoinSubscriptionShown || !_purchaseManager->IsInit() || IsSubscribed() ||
        !IsSubscriptionLevelReached()) {
        return false;
    }
    _isJoinSubscriptionShown = true;
    _isAnySubscriptionShown = true;
    return true;
}

bool SubscriptionManager::TryShowLevelSubscription() {
    if (!IsCanBuySubscription() || _isAnySubscriptionShown || IsSubscribed() || !IsSubscriptionLevelReached()) {
        return false;
    }
    _isAnySubscriptionShown = true;
    const int subscriptionLevel = _conf->Global().SubscriptionLevel();
    if (Level() == _gameProgressManager->MaxOpenedLevelId() && Level() == subscriptionLevel) {
        return true;
    }
    // The frequency comes with downloaded data, and a value below 1 would divide by nothing.
    const int frequency = _conf->Global().SubscriptionFrequency();
    if (!Assert::Check(frequency >= 1, "SubscriptionManager.TryShowLevelSubscription: frequency {} is below 1",
                       frequency)) {
        return false;
    }
    return _gamesPlayed % frequency == 0;
}

void SubscriptionManager::IncrementPlayedGames() {
    if (!IsSubscribed() && IsSubscriptionLevelReached()) {
        _isAnySubscriptionShown = false;
        ++_gamesPlayed;
    }
}

void SubscriptionManager::BuySubscription(ISubscriptionManager::Callback clbk) {
    Log::Warning("SubscriptionManager.BuySubscription: this build has no subscription popup");
    if (clbk) {
        clbk();
    }
}

}  // namespace ottra::managers
