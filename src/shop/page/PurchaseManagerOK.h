#pragma once

#include <map>
#include <unordered_map>

#include "backend/events/EventSystem.h"
#include "base/DateTime.h"
#include "shop/IPurchaseManager.h"
#include "social/host/ISocial.h"

namespace ottra::iap::ok {

/// A product as the social page sells it.
struct sPurchaseOK {
    ottra::iap::Purchase Purchase;
    Decimal Price;  ///< In the network's own currency.
    std::string Name;
    std::string Description;
};

class IPurchaseManagerOK {
public:
    virtual ~IPurchaseManagerOK() = default;

    /// `clbk` runs once the subscriptions have been loaded.
    virtual void Init(std::function<void()> clbk, std::vector<sPurchaseOK> purchases) = 0;
};

/// `IPurchaseProduct` of a product sold through the page.
class PurchaseProduct final : public IPurchaseProduct {
public:
    explicit PurchaseProduct(sPurchaseOK record) : _record(std::move(record)) {}

    const ottra::iap::Purchase& Purchase() const override { return _record.Purchase; }
    Decimal LocalizedPrice() const override { return _record.Price; }
    std::string LocalizedPriceString() const override;
    std::string Id() const override { return _record.Purchase.ProductID(); }
    std::string Currency() const override { return "OK"; }
    std::string TransactionID() const override { return {}; }
    std::string Receipt() const override { return {}; }

private:
    sPurchaseOK _record;
};

/// Sells through the payment dialog of the social page. The page only says that the player paid; what counts is the
/// backend's payment event that follows, and only one that the backend itself sent (a user can send any event).
class PurchaseManagerOK final : public IPurchaseManagerOK, public IPurchaseManager, public Lifetime {
public:
    class IMySubscribe {
    public:
        virtual ~IMySubscribe() = default;

        virtual std::int64_t Id() const = 0;
        virtual const std::string& SubscribeId() const = 0;
        virtual DateTime DtCreation() const = 0;
        virtual DateTime DtEnd() const = 0;
    };
    class MySubscribe;

    PurchaseManagerOK(std::shared_ptr<social::ISocial> social, Ref<backend::IEventSystem> eventSystem,
                      Ref<backend::IGameRequests> gameRequests);

    void Init(std::function<void()> clbk, std::vector<sPurchaseOK> purchases) override;

    bool IsInit() const override { return _isInit; }
    const Event<>& OnInit() const override { return _onInit; }
    void Buy(const ottra::iap::Purchase& purchase, Callback clbk) override;
    void RestorePurchases(std::function<void(bool)> clbk) override { clbk(true); }
    void PushWorker(const ottra::iap::Purchase& purchase, Ref<IPurchaseWorker> worker) override;
    void PopWorker(const ottra::iap::Purchase& purchase) override { _workers.erase(purchase); }
    bool IsPurchaseAvailable(const ottra::iap::Purchase& /*purchase*/) const override { return true; }
    bool IsAnySubscriptionActive() const override { return !_subscribes.empty(); }
    std::shared_ptr<IPurchaseProduct> GetProduct(const ottra::iap::Purchase& purchase) const override;
    const Event<>& OnBuyStart() const override { return _onBuyStart; }

private:
    void OnPay(const ottra::iap::Purchase& purchase, Callback clbk, social::ePay payState);
    void OnEventPayment(const backend::IGameEvent<backend::events::Payment>& ev);
    void TestSubscribes(std::function<void()> clbk);

    std::shared_ptr<social::ISocial> _social;
    Ref<backend::IEventSystem> _eventSystem;
    Ref<backend::IGameRequests> _gameRequests;
    bool _isInit = false;
    std::unordered_map<ottra::iap::Purchase, Ref<IPurchaseWorker>> _workers;
    std::unordered_map<ottra::iap::Purchase, Callback> _onBuyClbk;  ///< Paid on the page, waiting for the backend.
    std::unordered_map<ottra::iap::Purchase, sPurchaseOK> _products;
    std::map<std::string, std::shared_ptr<const IMySubscribe>> _subscribes;
    Event<> _onInit;
    Event<> _onBuyStart;
};

class PurchaseManagerOK::MySubscribe final : public IMySubscribe {
public:
    explicit MySubscribe(const backend::LoadedSubscribes::Subscribe& record) : _record(record) {}

    std::int64_t Id() const override { return _record.id; }
    const std::string& SubscribeId() const override { return _record.subscribeId; }
    DateTime DtCreation() const override { return _record.dtCreation; }
    DateTime DtEnd() const override { return _record.dtEnd; }

private:
    backend::LoadedSubscribes::Subscribe _record;
};

/// Binds a `PurchaseManagerOK` as the game's purchase manager, sells every configured product that has a price in
/// the network's currency, and runs `onComplete` once it is ready.
void SetUpPageStore(std::function<void()> onComplete);

}  // namespace ottra::iap::ok
