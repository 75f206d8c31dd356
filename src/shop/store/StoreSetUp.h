#pragma once

namespace ottra::iap::store {

/// Binds the live `PurchaseManagerStore` as the game's `IPurchaseManager`, gives every configured product its worker
/// (the paid wheel's, the subscriptions', or the shop's, as bound at the time), and starts the store without waiting
/// for it. Does nothing, after a warning, while there is no store manager.
void SetUpStore();

}  // namespace ottra::iap::store
