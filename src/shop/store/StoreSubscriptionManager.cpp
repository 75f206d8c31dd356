/*
 * Brings the profile's subscription record up to date when the store has started. One manager
 * decides from the store's own answer; the other asks the backend and decides later, in
 * `OnLoadedSubscribes`. Both change the record through the shared `_data`.
 */
#include "shop/store/StoreSubscriptionManager.h"

#include <algorithm>

namespace ottra::iap::store {

void SubscriptionManagerStore::OnPurchaseManagerInit(const DesktopStore& store,
                                                     const std::vector<const StoreProduct*>& products) {
    // One running subscription is enough. Products of other kinds never reach `IsSubscribed`, and
    // an empty list counts as not subscribed, which deactivates the record.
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

void SubscriptionManagerNimbra::OnPurchaseManagerInit(const DesktopStore& /*store*/,
                                                      const std::vector<const StoreProduct*>& /*products*/) {
    // With no active subscription there is nothing to confirm, so the backend is not asked. This
    // path can end a subscription but never starts one.
    if (!_data->ActiveSubscription()) {
        return;
    }
    _gameRequests->Subscribes({}, Guard([this](const std::optional<backend::LoadedSubscribes>& answer) {
                                  // An empty optional means no answer and leaves the record alone;
                                  // an answer with an empty list does end the subscription.
                                  if (answer) {
                                      OnLoadedSubscribes(*answer);
                                  }
                              }));
}

void SubscriptionManagerNimbra::OnLoadedSubscribes(const backend::LoadedSubscribes& answer) {
    // Read again: a purchase may have changed the subscription while the backend was being asked.
    const std::optional<profile::ISubscriptionData> held = _data->ActiveSubscription();
    if (!held) {
        return;
    }
    // The match is on the product held now, so a listing for another product does not keep it.
    const bool isListed = std::ranges::any_of(
        answer.subscribes,
        [&](const backend::LoadedSubscribes::Subscribe& entry) { return entry.subscribeId == held->PackageId; });
    if (!isListed) {
        _data->DeactivateSubscription();
    }
}

}  // namespace ottra::iap::store
