/*
 * Grants purchases at once, with no store behind them. Buy looks up the worker kept for the
 * purchase, hands it a product made on the spot and runs the caller's callback before it returns.
 * SetUpFakeStore binds one manager and fills its worker map from the configured products; a
 * product for which WorkerOf gives nothing gets no entry.
 */
#include "shop/page/PurchaseManagerFake.h"

#include "conf/Conf.h"
#include "core/DI.h"
#include "platform/Platform.h"
#include "shop/store/StoreSetUp.h"

namespace ottra::iap::fake {

void PurchaseManagerFake::Buy(const Purchase& purchase, Callback clbk) {
    _onBuyStart.Raise();
    // A purchase with no worker, or a null one, grants nothing, yet the callback below still runs.
    if (const auto worker = _workers.find(purchase); worker != _workers.end() && worker->second) {
        worker->second->Purchase(PurchaseProductFake(purchase));
    }
    if (clbk) {
        clbk();
    }
}

void PurchaseManagerFake::PushWorker(const Purchase& purchase, Ref<IPurchaseWorker> worker) {
    _workers.insert_or_assign(purchase, std::move(worker));
}

std::shared_ptr<IPurchaseProduct> PurchaseManagerFake::GetProduct(const Purchase& purchase) const {
    return std::make_shared<PurchaseProductFake>(purchase);
}

std::string PurchaseManagerFake::PurchaseProductFake::TransactionID() const {
    return "fake_" + std::to_string(platform::Current().clock.UtcNow().Ticks());
}

void SetUpFakeStore() {
    const auto manager = std::make_shared<PurchaseManagerFake>();
    DI::Bind<IPurchaseManager>(std::shared_ptr<IPurchaseManager>(manager));
    for (const auto& item : DI::Get<conf::IConf>()->Purchases().Items()) {
        Purchase purchase(item.StoreId(), item.ProductType());
        if (const auto worker = WorkerOf(purchase)) {
            manager->PushWorker(purchase, worker);
        }
    }
}

}  // namespace ottra::iap::fake
