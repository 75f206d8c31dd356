#include "shop/store/StoreSubscriptionManager.h"

#include <algorithm>

namespace ottra::iap::store {

void SubscriptionManagerStore::OnPurchaseManagerInit(const DesktopStore& store,
                                                     const std::vector<const StoreProduct*>& products) {
    const bool isSubscribed = std::ranges::any_of(products, [&](const StoreProduct* product) {
        return product->kind == eStoreProductKind::SUBSCRIPTION && store.IsSubscribed(product->id);
    });
    if (isSubscribed) {
        _data->TryActivateSubscription();
    } else {
        _data->DeactivateSubscription();
    }
}

void SubscriptionManagerStore::SetSubscription(const StoreProduct& product) {
    _data->SetSubscription(product.transactionID, product.id);
}

}  // namespace ottra::iap::store
