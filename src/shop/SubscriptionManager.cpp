/*
 * Decides when a subscription is offered and runs its popup. An offer on the map sets both shown
 * flags; IncrementPlayedGames clears only _isAnySubscriptionShown, so TryShowLevelSubscription
 * gets one chance per counted game while the map offer stays used up. Granting a sold subscription
 * is inherited from ShopManager and ends in this class's own window.
 */
#include "shop/SubscriptionManager.h"

#include "base/Assert.h"
#include "ui/InputLock.h"
#include "windows/offers/OfferWindows.h"

namespace ottra::managers {

bool SubscriptionManager::IsSubscriptionLevelReached() const {
    return Level() >= _conf->Global().SubscriptionLevel();
}

bool SubscriptionManager::IsCanShowSubscriptionPurchase() {
    // A refusal sets no flag, so a store that isn't ready yet doesn't use up the run's only map
    // offer.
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
    // Set before the frequency is tested, so a question answered with no also uses up the chance
    // until the next counted game.
    _isAnySubscriptionShown = true;
    const int subscriptionLevel = _conf->Global().SubscriptionLevel();
    // Standing on the subscription level while it is the furthest one opened shows the offer
    // whatever the frequency says.
    if (Level() == _gameProgressManager->MaxOpenedLevelId() && Level() == subscriptionLevel) {
        return true;
    }
    // The frequency comes with downloaded data, and a value below 1 would divide by nothing.
    const int frequency = _conf->Global().SubscriptionFrequency();
    if (!Assert::Check(frequency >= 1, "SubscriptionManager.TryShowLevelSubscription: frequency {} is below 1",
                       frequency)) {
        return false;
    }
    // With a frequency of 3 the offer shows at counts 0, 3 and 6, but not at 1, 2 or 4.
    return _gamesPlayed % frequency == 0;
}

void SubscriptionManager::IncrementPlayedGames() {
    // Games below the subscription level or during a subscription don't count towards the
    // frequency.
    if (!IsSubscribed() && IsSubscriptionLevelReached()) {
        _isAnySubscriptionShown = false;
        ++_gamesPlayed;
    }
}

void SubscriptionManager::BuySubscription(ISubscriptionManager::Callback clbk) {
    using eResult = windows::SubscribeWindow::eResult;
    // Shared, because the popup's handler can run several times and a restore answers later; all
    // of them must see whether the callback has been used.
    auto answer = std::make_shared<ISubscriptionManager::Callback>(std::move(clbk));
    windows::SubscribeWindow::Create([this, answer](eResult result, const std::shared_ptr<windows::ShopItem>& item,
                                                    Ref<windows::ISubscribeWindow> window) {
        const auto answerOnce = [answer] {
            // Emptied before the call, so a second answer does nothing; a null callback ends here
            // too.
            if (const ISubscriptionManager::Callback done = std::exchange(*answer, nullptr)) {
                done();
            }
        };
        if (result == eResult::RESTORE_SUBSCRIPTION) {
            // The popup stays open unless the restore finds a subscription.
            InputLock::LockAll(LOCK, InputLock::eBackground::BACKGROUND_LOADING_ICON);
            // The restore's own result is ignored: the subscription record decides, and without
            // one the popup stays for another choice.
            _purchaseManager->RestorePurchases([this, window, answerOnce](bool) {
                InputLock::UnLockAll(LOCK);
                if (IsSubscribed()) {
                    if (window) {
                        window->Close();
                    }
                    answerOnce();
                }
            });
            // Going on would answer the caller before the restore has finished.
            return;
        }
        if (result == eResult::BUY && item) {
            InputLock::LockAll(LOCK, InputLock::eBackground::BACKGROUND_LOADING_ICON);
            _purchaseManager->Buy(iap::Purchase(item->StoreId(), item->ProductType()),
                                  [] { InputLock::UnLockAll(LOCK); });
        }
        // Reached after a purchase request or any other answer, without waiting for the store.
        answerOnce();
    });
}

// Called by the inherited Purchase after the grant; the window is the same for every subscription,
// so the item isn't needed.
void SubscriptionManager::OpenPurchaseWindow(const conf::IConfItem& /*item*/, Callback clbk) {
    windows::SubscribeSuccessfullWindow::Create(std::move(clbk));
}

}  // namespace ottra::managers
