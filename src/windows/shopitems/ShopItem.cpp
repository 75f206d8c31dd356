/*
 * Copies a configured product's prices, discount and store data into an item and grants its
 * resources to a profile. Granting walks the resource map and sends coins to the coins manager and
 * the other kinds to the virtual goods manager.
 */
#include "windows/shopitems/ShopItem.h"

#include "base/Assert.h"

namespace ottra::windows {

ShopItem::ShopItem(const conf::IConfItem& item)
    : _resources(&item.Resources()),
      _discount(item.Discount()),
      _storeId(item.StoreId()),
      _productType(item.ProductType()),
      _priceUse(item.PriceUsd()),
      _unDiscountPriceUsd(item.UnDiscountPriceUsd()) {}

std::optional<int> ShopItem::Count(eShopResource kind) const {
    // A listed count of 0 comes back as 0, which keeps it apart from a resource that isn't listed.
    if (const int* count = _resources->Find(kind)) {
        return *count;
    }
    return std::nullopt;
}

void ShopItem::Charge(const profile::IProfileWritable& profile) const {
    for (const auto& [kind, count] : Resources()) {
        ChargeResource(kind, count, profile);
    }
}

void ShopItem::ChargeResource(eShopResource kind, int count, const profile::IProfileWritable& profile) const {
    // Coins return before the goods are fetched, so the switch below has no case for them.
    if (kind == eShopResource::COINS) {
        _coinsManager->CoinsInc(count, profile);
        return;
    }
    profile::IVirtualGoodsManagerWritable goods = _virtualGoodsManager->GetWritable(profile);
    switch (kind) {
        case eShopResource::UNDO: goods.FreeUndo().Increase(count); break;
        case eShopResource::FREE_ROUNDS: goods.FreeRounds().Increase(count); break;
        case eShopResource::ADD_5_CARDS: goods.FreeCards().Increase(count); break;
        case eShopResource::WILD: goods.FreeWilds().Increase(count); break;
        default: Assert::Check(false, "Not found case label {}", static_cast<int>(kind));
    }
}

}  // namespace ottra::windows
