/*
 * Connects the configured products to their workers and starts the store. `SetUpStore` walks the
 * configuration once, asks `WorkerOf` who grants the product, registers that worker with the store
 * manager and collects the purchase for `Init`. The managers that supply workers must therefore be
 * bound before it runs.
 */
#include "shop/store/StoreSetUp.h"

#include <memory>

#include "base/Assert.h"
#include "base/Text.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "shop/IShopManager.h"
#include "shop/store/PurchaseManagerStore.h"
#include "social/ISpinWheelManager.h"

namespace ottra::iap {
namespace {

/// The one product whose id says that it is a spin of the wheel.
constexpr std::string_view WHEEL_MARK = "fortune_wheel";

}  // namespace

Ref<IPurchaseWorker> WorkerOf(const Purchase& purchase) {
    // The id is tested before the type, so a wheel product goes to the wheel's worker whatever its
    // type. If the wheel is not bound the result is empty; the shop does not step in.
    if (Contains(purchase.ProductID(), WHEEL_MARK)) {
        const auto wheel = DI::Get<managers::ISpinWheelManager>();
        return wheel ? wheel->Worker() : nullptr;
    }
    if (purchase.ProductType() == eProductType::SUBSCRIPTION) {
        const auto subscriptions = DI::Get<managers::ISubscriptionManager>().As<managers::IShopManager>();
        return subscriptions ? subscriptions->Worker() : nullptr;
    }
    const auto shop = DI::Get<managers::IShopManager>();
    return shop ? shop->Worker() : nullptr;
}

}  // namespace ottra::iap

namespace ottra::iap::store {

void SetUpStore() {
    const Ref<PurchaseManagerStore> store = PurchaseManagerStore::Inst();
    if (!Assert::Check(static_cast<bool>(store), "SetUpStore: the scene has no PurchaseManagerStore")) {
        return;
    }
    DI::Bind<IPurchaseManager>(Ref<IPurchaseManager>(store.Get()));
    std::vector<Purchase> purchases;
    for (const auto& item : DI::Get<conf::IConf>()->Purchases().Items()) {
        Purchase purchase(item.StoreId(), item.ProductType());
        // A product without a worker is still passed to `Init`; it just has no worker registered
        // here.
        if (const auto worker = WorkerOf(purchase)) {
            store->PushWorker(purchase, worker);
        }
        // The move comes last because `WorkerOf` and `PushWorker` still read the purchase.
        purchases.push_back(std::move(purchase));
    }
    const auto data = std::make_shared<profile::ISubscriptionDataManager>();
    // Workers are registered before this call because a started store may report purchases not yet
    // confirmed, and these need their workers.
    store->Init(std::make_shared<SubscriptionManagerStore>(data), nullptr, std::move(purchases));
}

}  // namespace ottra::iap::store
