#pragma once

#include <optional>
#include <string>

#include "base/OrderedMap.h"
#include "conf/areas/Purchases.h"
#include "core/DI.h"
#include "profile/ProfileTransaction.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra::windows {

using eShopResource = conf::eShopResource;
using eProductType = conf::eProductType;

/// One product of the store as the game sees it: what it grants and what it costs. Made afresh for each request.
class ShopItem {
public:
    explicit ShopItem(const conf::IConfItem& item);

    /// In the configuration's order; the configuration's own map, which outlives the item.
    const OrderedMap<eShopResource, int>& Resources() const { return *_resources; }
    /// How many of that resource the item grants; none when the item lists no such resource.
    std::optional<int> Count(eShopResource kind) const;
    /// In percent; below 1 means none.
    int Discount() const { return _discount; }
    const std::string& StoreId() const { return _storeId; }
    eProductType ProductType() const { return _productType; }
    /// In US dollars.
    float PriceUse() const { return _priceUse; }
    std::optional<float> UnDiscountPriceUsd() const { return _unDiscountPriceUsd; }

    /// Grants every resource inside the caller's open save transaction, which the caller also ends.
    void Charge(const profile::IProfileWritable& profile) const;

private:
    void ChargeResource(eShopResource kind, int count, const profile::IProfileWritable& profile) const;

    const OrderedMap<eShopResource, int>* _resources;
    int _discount;
    std::string _storeId;
    eProductType _productType;
    float _priceUse;
    std::optional<float> _unDiscountPriceUsd;
    DIVar<profile::ICoinsManagerWritable> _coinsManager;
    DIVar<profile::IVirtualGoodsManager> _virtualGoodsManager;
};

}  // namespace ottra::windows
