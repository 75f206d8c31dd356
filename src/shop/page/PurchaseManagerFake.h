#pragma once

#include <unordered_map>

#include "shop/IPurchaseManager.h"

namespace ottra::iap::fake {

/// For a build without a store: every purchase is granted at once, for nothing.
class PurchaseManagerFake final : public IPurchaseManager {
public:
    class PurchaseProductFake;

    bool IsInit() const override { return true; }
    const Event<>& OnInit() const override { return _onInit; }
    void Buy(const Purchase& purchase, Callback clbk) override;
    void RestorePurchases(std::function<void(bool)> clbk) override { clbk(true); }
    void PushWorker(const Purchase& purchase, Ref<IPurchaseWorker> worker) override;
    void PopWorker(const Purchase& purchase) override { _workers.erase(purchase); }
    bool IsPurchaseAvailable(const Purchase& /*purchase*/) const override { return true; }
    bool IsAnySubscriptionActive() const override { return false; }
    std::shared_ptr<IPurchaseProduct> GetProduct(const Purchase& purchase) const override;
    const Event<>& OnBuyStart() const override { return _onBuyStart; }

private:
    std::unordered_map<Purchase, Ref<IPurchaseWorker>> _workers;
    Event<> _onInit;  ///< Never raised: it is ready from the start.
    Event<> _onBuyStart;
};

class PurchaseManagerFake::PurchaseProductFake final : public IPurchaseProduct {
public:
    explicit PurchaseProductFake(ottra::iap::Purchase purchase) : _purchase(std::move(purchase)) {}

    const ottra::iap::Purchase& Purchase() const override { return _purchase; }
    Decimal LocalizedPrice() const override { return {}; }
    std::string LocalizedPriceString() const override { return "FAKE"; }
    std::string Id() const override { return _purchase.ProductID(); }
    std::string Currency() const override { return "FAKE"; }
    /// New at each read: "fake_" and the present time in ticks.
    std::string TransactionID() const override;
    std::string Receipt() const override { return {}; }

private:
    ottra::iap::Purchase _purchase;
};

/// Binds a `PurchaseManagerFake` as the game's purchase manager, with every configured product's worker.
void SetUpFakeStore();

}  // namespace ottra::iap::fake
