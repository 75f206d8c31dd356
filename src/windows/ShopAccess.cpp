/*
 * Stands between the popups and the store services, which are looked up anew through DI on each
 * call, so a missing service turns into a plain answer and not a failure.
 */
#include "windows/ShopAccess.h"

#include "core/DI.h"
#include "shop/IShopManager.h"
#include "shop/Purchase.h"

namespace ottra::windows {

void OpenCoinShop() {
    if (const Ref<managers::IShopManager> shop = DI::Get<managers::IShopManager>()) {
        shop->BuyMoney(nullptr);
    }
}

bool IsStoreReady() {
    const Ref<iap::IPurchaseManager> store = DI::Get<iap::IPurchaseManager>();
    return store && store->IsInit();
}

std::shared_ptr<iap::IPurchaseProduct> FindStoreProduct(const ShopItem* item) {
    const Ref<iap::IPurchaseManager> store = DI::Get<iap::IPurchaseManager>();
    // The store is tested before IsInit is called on it, and the item before its identifiers are
    // read below.
    if (!item || !store || !store->IsInit()) {
        return nullptr;
    }
    return store->GetProduct(iap::Purchase(item->StoreId(), item->ProductType()));
}

std::string StorePriceText(const ShopItem* item) {
    const std::shared_ptr<iap::IPurchaseProduct> product = FindStoreProduct(item);
    // A null product is the only sign looked at, so a missing item, a store that is not ready and
    // an unknown product all read the same.
    return product ? product->LocalizedPriceString() : PRICE_LOADING;
}

}  // namespace ottra::windows
