#pragma once

#include <memory>
#include <string>

#include "shop/IPurchaseManager.h"
#include "windows/shopitems/ShopItem.h"

namespace ottra::windows {

/// Opens the store's coin shop above whatever is open. Does nothing in a game without a store.
void OpenCoinShop();

/// Whether the store is there and ready to sell.
bool IsStoreReady();

/// The store's product for the item; none without an item, while the store is not ready, or when it lacks the product.
std::shared_ptr<iap::IPurchaseProduct> FindStoreProduct(const ShopItem* item);

/// What the price label of the item reads: the store's price in the player's currency, or "Loading..." while it is
/// not known.
std::string StorePriceText(const ShopItem* item);

inline constexpr const char* PRICE_LOADING = "Loading...";

}  // namespace ottra::windows
