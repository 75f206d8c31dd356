#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Decimal.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "shop/Purchase.h"

namespace ottra::iap {

/// A product as the store reports it, with the transaction of the purchase at hand.
class IPurchaseProduct {
public:
    virtual ~IPurchaseProduct() = default;

    virtual const ottra::iap::Purchase& Purchase() const = 0;
    /// In the player's store currency.
    virtual Decimal LocalizedPrice() const = 0;
    /// As the store writes it for display, such as "$0.99".
    virtual std::string LocalizedPriceString() const = 0;
    virtual std::string Id() const = 0;
    /// ISO 4217, such as "USD".
    virtual std::string Currency() const = 0;
    virtual std::string TransactionID() const = 0;
    virtual std::string Receipt() const = 0;
};

/// What grants one product.
class IPurchaseWorker {
public:
    virtual ~IPurchaseWorker() = default;

    /// Gives the player what the product holds. True means granted, and only then is the purchase confirmed to the
    /// store; otherwise the store reports it again at its next start.
    virtual bool Purchase(const IPurchaseProduct& product) = 0;
    virtual void Fail(const IPurchaseProduct& product, ePurchaseFailReason reason) = 0;
};

/// The game's way to the store. Register every product's worker before the store starts; `Buy`, `GetProduct` and
/// `IsPurchaseAvailable` mean something only once `IsInit` is true.
class IPurchaseManager {
public:
    using Callback = std::function<void()>;

    virtual ~IPurchaseManager() = default;

    virtual bool IsInit() const = 0;
    virtual const Event<>& OnInit() const = 0;

    /// `clbk` runs once when the attempt has ended, whatever came of it; at once when the store cannot sell the
    /// product now. May be null.
    virtual void Buy(const Purchase& purchase, Callback clbk) = 0;
    /// Asks the store to report earlier purchases again; answers whether it did.
    virtual void RestorePurchases(std::function<void(bool)> clbk) = 0;

    /// A second worker for the same product replaces the first.
    virtual void PushWorker(const Purchase& purchase, Ref<IPurchaseWorker> worker) = 0;
    virtual void PopWorker(const Purchase& purchase) = 0;

    virtual bool IsPurchaseAvailable(const Purchase& purchase) const = 0;
    /// From the profile's record of the subscription.
    virtual bool IsAnySubscriptionActive() const = 0;
    /// Null when the store is not ready or lacks the product.
    virtual std::shared_ptr<IPurchaseProduct> GetProduct(const Purchase& purchase) const = 0;

    /// Raised at the start of every `Buy`.
    virtual const Event<>& OnBuyStart() const = 0;
};

}  // namespace ottra::iap
