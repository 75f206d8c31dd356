#pragma once

#include "base/Ref.h"
#include "shop/IPurchaseManager.h"

namespace ottra::iap {

/// Who grants a product: the paid wheel's worker for the one product whose id says "fortune_wheel", the
/// subscriptions' for a subscription, else the shop's; each as bound at the time. Empty when that one is not bound.
Ref<IPurchaseWorker> WorkerOf(const Purchase& purchase);

}  // namespace ottra::iap

namespace ottra::iap::store {

/// Binds the live `PurchaseManagerStore` as the game's `IPurchaseManager`, gives every configured product its worker
/// (the paid wheel's, the subscriptions', or the shop's, as bound at the time), and starts the store without waiting
/// for it. Does nothing, after a warning, while there is no store manager.
void SetUpStore();

}  // namespace ottra::iap::store
