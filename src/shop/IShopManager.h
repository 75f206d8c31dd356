#pragma once

#include <functional>
#include <vector>

#include "base/Ref.h"
#include "profile/managers/CoinsManager.h"
#include "shop/IPurchaseManager.h"

namespace ottra::managers {

/// The game-wide shop: opens the shop and the timed offers, buys what the player picks there, and grants what the
/// store has sold. Not to be confused with the popups' lookup of shop items.
class IShopManager {
public:
    using Callback = std::function<void()>;

    virtual ~IShopManager() = default;

    /// Every product that this manager grants, in table order.
    virtual const std::vector<iap::Purchase>& Purchases() const = 0;
    virtual Ref<iap::IPurchaseWorker> Worker() = 0;
    /// What the coins manager calls when gold falls short: it opens the shop.
    virtual Ref<profile::INoMoneyBehaviour> NoMoneyBehaviour() = 0;
    /// Opens the shop; `clbk` runs when the player closes it, not after a purchase. May be null.
    virtual void BuyMoney(Callback clbk) = 0;
    /// Opens the popup of the running offer; `clbk` runs when it is answered, either way. May be null.
    virtual void OpenOfferWindow(Callback clbk) = 0;
};

/// When the map offers the subscription, and its popup's flow.
class ISubscriptionManager {
public:
    using Callback = std::function<void()>;

    virtual ~ISubscriptionManager() = default;

    virtual bool IsSubscriptionLevelReached() const = 0;
    /// Asked once when the map opens; true at most once in a run.
    virtual bool IsCanShowSubscriptionPurchase() = 0;
    /// Asked before a level starts; at most once for each played game.
    virtual bool TryShowLevelSubscription() = 0;
    /// Told when the map sends the player into a level.
    virtual void IncrementPlayedGames() = 0;
    virtual bool IsCanBuySubscription() const = 0;
    /// Opens the subscription popup; `clbk` runs once the popup has gone.
    virtual void BuySubscription(Callback clbk) = 0;
};

}  // namespace ottra::managers
