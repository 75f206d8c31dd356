#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SceneSingleton.h"
#include "shop/IPurchaseManager.h"
#include "shop/store/DesktopStore.h"
#include "shop/store/StoreSubscriptionManager.h"

namespace ottra::iap::store {

/// The start-up's side of the store manager.
class IPurchaseManagerStore {
public:
    virtual ~IPurchaseManagerStore() = default;

    virtual void Init(std::shared_ptr<ISubscriptionManager> subscriptionManager, std::function<void()> clbk,
                      std::vector<Purchase> purchases) = 0;
};

/// Sells the configured products through the store and hands each bought one to its worker, a frame after the store
/// reported it. The purchase is confirmed to the store only once the worker has granted it; until then the store
/// reports it again at every start.
///
/// The store is started once for the process. A manager made after a restart takes over its reports.
class PurchaseManagerStore final : public SceneSingleton<PurchaseManagerStore>,
                                   public IStoreListener,
                                   public IPurchaseManager,
                                   public IPurchaseManagerStore {
public:
    void OnInitializeFailed(std::string reason) override;
    void ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, eStoreFailure reason) override;
    void OnInitialized() override;

    void Init(std::shared_ptr<ISubscriptionManager> subscriptionManager, std::function<void()> clbk,
              std::vector<Purchase> purchases) override;
    bool IsInit() const override { return DesktopStore::Inst().IsInitialized(); }
    const Event<>& OnInit() const override { return _onInit; }
    void Buy(const Purchase& purchase, Callback clbk) override;
    void RestorePurchases(std::function<void(bool)> clbk) override;
    void PushWorker(const Purchase& purchase, Ref<IPurchaseWorker> worker) override;
    void PopWorker(const Purchase& purchase) override { _workers.erase(purchase); }
    bool IsPurchaseAvailable(const Purchase& purchase) const override;
    bool IsAnySubscriptionActive() const override;
    std::shared_ptr<IPurchaseProduct> GetProduct(const Purchase& purchase) const override;
    const Event<>& OnBuyStart() const override { return _onBuyStart; }

    /// Null after the warning "Not found purchase: " and the id.
    const Purchase* GetPurchaseByID(std::string_view productId) const;

private:
    void OnWakeAsInstance() override;
    void OnFrame() override;

    void InitializePurchasing(std::vector<Purchase> purchases, std::function<void()> clbk);
    void BuyProductID(const Purchase& purchase, Callback clbk);
    Routine ProcessPurchaseLater(StoreProduct product);
    std::vector<const StoreProduct*> CatalogueProducts() const;
    static std::string TitleOf(const StoreProduct& product);

    std::vector<Purchase> _purchases;
    std::unordered_map<Purchase, Ref<IPurchaseWorker>> _workers;
    std::unordered_map<Purchase, Callback> _onBuyClbk;
    std::function<void()> _onInitClbk;
    std::shared_ptr<ISubscriptionManager> _subscriptionManager;
    Event<> _onInit;
    Event<> _onBuyStart;
};

}  // namespace ottra::iap::store
