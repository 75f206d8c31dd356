/*
 * Joins the game's purchases and workers to the DesktopStore. InitializePurchasing makes this
 * manager the store's listener and either uses a store that already runs or starts it and waits
 * for OnInitialized. Buy parks the caller's callback in _onBuyClbk; the store answers later
 * through ProcessPurchase or OnPurchaseFailed, which take the callback out, tell the worker and
 * then run it. A payment is confirmed only when its worker accepted it, and otherwise stays in the
 * store's ledger. OnFrame has to keep running, because the store's reports arrive through it.
 */
#include "shop/store/PurchaseManagerStore.h"

#include <utility>

#include "base/Assert.h"
#include "base/Log.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/schema/Schema.h"
#include "shop/store/PurchaseProduct.h"
#include "shop/store/TestPurchaseWindow.h"
#include "ui/strings/StringManager.h"

namespace ottra::iap::store {

void PurchaseManagerStore::OnWakeAsInstance() {
    DesktopStore::Inst().SetDialog([](const StoreProduct& product, std::function<void(bool)> answer) {
        // The result tells the store whether the player is being asked; on false it fails the
        // purchase as PURCHASING_UNAVAILABLE.
        return TestPurchaseWindow::Show(product, TitleOf(product), std::move(answer));
    });
}

std::string PurchaseManagerStore::TitleOf(const StoreProduct& product) {
    const Ref<conf::IConf> conf = DI::Get<conf::IConf>();
    // Without a configuration, or for a product it does not know, the window gets an empty title.
    const auto* item = conf ? conf->Purchases().GetItemByStoreId(product.id) : nullptr;
    return item != nullptr ? GetString(item->TextId()) : std::string();
}

void PurchaseManagerStore::OnFrame() {
    // All managers share one store, so one that is not the instance must not drive it as well.
    if (IsInstance()) {
        DesktopStore::Inst().Update();
    }
}

void PurchaseManagerStore::Init(std::shared_ptr<ISubscriptionManager> subscriptionManager, std::function<void()> clbk,
                                std::vector<Purchase> purchases) {
    // Has to be in place before the next call, which uses it at once when the store is already
    // running.
    _subscriptionManager = std::move(subscriptionManager);
    InitializePurchasing(std::move(purchases), std::move(clbk));
}

void PurchaseManagerStore::InitializePurchasing(std::vector<Purchase> purchases, std::function<void()> clbk) {
    // Every manager keeps its own list and hears the store; only the first in the process starts the store.
    _purchases = std::move(purchases);
    DesktopStore& store = DesktopStore::Inst();
    // On a running store this queues the unconfirmed payments again for this manager. They arrive
    // with a later Update, after the subscription manager below has been set up.
    store.SetListener(this);
    if (store.IsInitialized()) {
        _subscriptionManager->OnPurchaseManagerInit(store, CatalogueProducts());
        if (clbk) {
            clbk();
        }
        return;
    }
    _onInitClbk = std::move(clbk);
    std::vector<std::pair<std::string, eStoreProductKind>> products;
    for (const auto& purchase : _purchases) {
        products.emplace_back(purchase.ProductID(), ProductTypeConvert::Convert(purchase.ProductType()));
    }
    // If another manager started the store and its first report is still queued, this call loads
    // nothing; the report then comes to this manager, which is now the listener, and runs
    // _onInitClbk.
    store.Initialize(products, this);
}

void PurchaseManagerStore::OnInitialized() {
    _subscriptionManager->OnPurchaseManagerInit(DesktopStore::Inst(), CatalogueProducts());
    // Emptied before it is called, so it runs once, and a callback that starts another Init does
    // not have its new callback wiped afterwards.
    if (auto clbk = std::exchange(_onInitClbk, nullptr)) {
        clbk();
    }
    _onInit.Raise();
}

void PurchaseManagerStore::OnInitializeFailed(std::string reason) {
    Log::Warning("PurchaseManagerStore: the store did not start: {}", reason);
    if (auto clbk = std::exchange(_onInitClbk, nullptr)) {
        clbk();
    }
}

// The pointers lead into the store's own catalogue and are good only as long as that store lives.
// Purchases the store does not know are left out.
std::vector<const StoreProduct*> PurchaseManagerStore::CatalogueProducts() const {
    std::vector<const StoreProduct*> products;
    for (const auto& purchase : _purchases) {
        if (const StoreProduct* product = DesktopStore::Inst().WithId(purchase.ProductID())) {
            products.push_back(product);
        }
    }
    return products;
}

void PurchaseManagerStore::Buy(const Purchase& purchase, Callback clbk) {
    // Raised before the checks, so listeners also hear of a purchase that is then refused.
    _onBuyStart.Raise();
    BuyProductID(purchase, std::move(clbk));
}

void PurchaseManagerStore::BuyProductID(const Purchase& purchase, Callback clbk) {
    // Holds the callback by reference, so it may be used only on the early exits, before the
    // callback is moved into the map.
    const auto run = [&clbk] {
        if (clbk) {
            clbk();
        }
    };
    if (!Assert::Check(IsInit(), "BuyProductID FAIL. Not initialized.")) {
        run();
        return;
    }
    const StoreProduct* product = DesktopStore::Inst().WithId(purchase.ProductID());
    if (!Assert::Check(product != nullptr && product->availableToPurchase,
                       "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                       "purchase")) {
        run();
        return;
    }
    // Keyed by purchase; the store's reports carry only a product id, from which GetPurchaseByID
    // finds the key again.
    _onBuyClbk.insert_or_assign(purchase, std::move(clbk));
    DesktopStore::Inst().InitiatePurchase(purchase.ProductID());
}

void PurchaseManagerStore::ProcessPurchase(const StoreProduct& product) {
    // Left pending in the store: it is confirmed only after its worker has granted it.
    StartRoutine(ProcessPurchaseLater(product));
}

// Takes the product by value: the store writes the next transaction onto the same catalogue entry,
// which could happen during the wait for the next frame.
Routine PurchaseManagerStore::ProcessPurchaseLater(StoreProduct product) {
    co_await NextFrame{};
    const Purchase* purchase = GetPurchaseByID(product.id);
    // The same payment can be reported twice to a manager that took over after a restart; it is granted once.
    if (purchase == nullptr || !DesktopStore::Inst().IsPending(product)) {
        co_return;
    }
    // Done before the worker is asked, so the subscription is set even if the worker refuses or is
    // missing.
    if (purchase->ProductType() == eProductType::SUBSCRIPTION) {
        _subscriptionManager->SetSubscription(product);
    }
    Callback clbk;
    // A payment left from an earlier run has no callback here; it is granted all the same.
    if (const auto found = _onBuyClbk.find(*purchase); found != _onBuyClbk.end()) {
        clbk = std::move(found->second);
        _onBuyClbk.erase(found);
    }
    const auto worker = _workers.find(*purchase);
    if (worker != _workers.end() && worker->second) {
        if (worker->second->Purchase(PurchaseProduct(product))) {
            // This removes the payment from the store's list, which is what makes the IsPending
            // check above turn away a second report. If the worker returns false it stays pending,
            // to be reported to a new listener or after the next start.
            DesktopStore::Inst().ConfirmPendingPurchase(product);
        }
    }
    if (clbk) {
        clbk();
    }
}

void PurchaseManagerStore::OnPurchaseFailed(const StoreProduct& product, eStoreFailure reason) {
    const Purchase* purchase = GetPurchaseByID(product.id);
    if (purchase == nullptr) {
        return;
    }
    Callback clbk;
    if (const auto found = _onBuyClbk.find(*purchase); found != _onBuyClbk.end()) {
        clbk = std::move(found->second);
        _onBuyClbk.erase(found);
    }
    if (const auto worker = _workers.find(*purchase); worker != _workers.end() && worker->second) {
        // Every failure reaches the worker, also the player's own refusal, with the store's reason
        // converted to the game's.
        worker->second->Fail(PurchaseProduct(product), PurchaseFailReasonConvert::Convert(reason));
    }
    if (clbk) {
        clbk();
    }
}

void PurchaseManagerStore::RestorePurchases(std::function<void(bool)> clbk) {
    // The desktop's store, like a phone's of the game's kind, reports unconfirmed purchases by itself at its start.
    if (clbk) {
        clbk(false);
    }
}

void PurchaseManagerStore::PushWorker(const Purchase& purchase, Ref<IPurchaseWorker> worker) {
    _workers.insert_or_assign(purchase, std::move(worker));
}

bool PurchaseManagerStore::IsPurchaseAvailable(const Purchase& purchase) const {
    if (!Assert::Check(IsInit(), "IsPurchaseAvailable FAIL. Not initialized.")) {
        return false;
    }
    const StoreProduct* product = DesktopStore::Inst().WithId(purchase.ProductID());
    // False too for a product that was registered but is not listed in the catalogue file.
    return product != nullptr && product->availableToPurchase;
}

bool PurchaseManagerStore::IsAnySubscriptionActive() const {
    // The subscription manager is null until Init, and the answer is then simply no.
    return _subscriptionManager && _subscriptionManager->IsAnySubscriptionActive();
}

std::shared_ptr<IPurchaseProduct> PurchaseManagerStore::GetProduct(const Purchase& purchase) const {
    if (!Assert::Check(IsInit(), "GetProduct FAIL. Not initialized.")) {
        return nullptr;
    }
    const StoreProduct* product = DesktopStore::Inst().WithId(purchase.ProductID());
    // Only existence is required, so a product that cannot be bought now still gets its
    // description.
    if (!Assert::Check(product != nullptr, "GetProduct FAIL. Not found purchase {0}", purchase.ProductID())) {
        return nullptr;
    }
    return std::make_shared<PurchaseProduct>(*product);
}

// The pointer leads into _purchases and is valid until InitializePurchasing replaces that list. An
// id outside the list trips the assertion and gives null, which callers must check.
const Purchase* PurchaseManagerStore::GetPurchaseByID(std::string_view productId) const {
    for (const auto& purchase : _purchases) {
        if (purchase.ProductID() == productId) {
            return &purchase;
        }
    }
    Assert::Check(false, "Not found purchase: {}", productId);
    return nullptr;
}

}  // namespace ottra::iap::store
