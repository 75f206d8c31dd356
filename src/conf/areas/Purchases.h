#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Decimal.h"
#include "base/EnumNames.h"
#include "base/OrderedMap.h"
#include "conf/areas/KeyedValues.h"
#include "conf/table/TableManager.h"

namespace ottra::conf {

enum class eShopResource { COINS, UNDO, FREE_ROUNDS, ADD_5_CARDS, WILD };

constexpr auto EnumNames(eShopResource) {
    return NamesInOrder<eShopResource>("COINS", "UNDO", "FREE_ROUNDS", "ADD_5_CARDS", "WILD");
}

enum class eProductType { CONSUMABLE, NON_CONSUMABLE, SUBSCRIPTION };

constexpr auto EnumNames(eProductType) {
    return NamesInOrder<eProductType>("CONSUMABLE", "NON_CONSUMABLE", "SUBSCRIPTION");
}

/// Something sold in the store.
class ConfItem {
public:
    /// What it grants is in the table that has its name.
    ConfItem(const Row& row, const TableManager& tables);

    std::string Name() const { return _row["purchase_name"].Str(); }
    std::string StoreId() const { return _row["store_id"].Str(); }
    /// The string id of its title.
    std::string TextId() const { return _row["text_id"].Str(); }
    eProductType ProductType() const { return _productType; }
    /// In table order.
    const OrderedMap<eShopResource, int>& Resources() const { return _resources; }

    /// In percent.
    int Discount() const { return _row["discount"].Int(); }
    float PriceUsd() const { return _row["price_usd"].Float(); }
    std::optional<float> UnDiscountPriceUsd() const { return _row["undiscount_price_usd"].Float(); }
    /// The price in a social network's own currency, for which the table has no column.
    std::optional<Decimal> Price() const { return std::nullopt; }

private:
    const Row& _row;
    OrderedMap<eShopResource, int> _resources;
    eProductType _productType;
};

/// The table "purchases".
class ConfPurchases {
public:
    explicit ConfPurchases(const TableManager& tables);

    const std::vector<ConfItem>& Items() const { return _items; }
    /// These warn and give null when there is no such item.
    const ConfItem* GetItem(std::string_view name) const;
    const ConfItem* GetItemByStoreId(std::string_view storeId) const;

private:
    std::vector<ConfItem> _items;
};

/// The tables "lantree_offer_global", for the first timed offer, and "special_offer_global", for all later ones.
/// An offer opens at its level, and its popup returns after every `FailCount` lost levels.
class ConfOffer {
public:
    explicit ConfOffer(const TableManager& tables)
        : _lantree(tables["lantree_offer_global"]), _special(tables["special_offer_global"]) {}

    int LantreeOpenLevel() const { return _lantree["open_level"]["value"].Int(); }
    int LantreeLifeTime_s() const { return _lantree["life_time_s"]["value"].Int(); }
    int LantreeFailCount() const { return _lantree["fail_count"]["value"].Int(); }

    int SpecialOpenLevel() const { return _special["open_level"]["value"].Int(); }
    int SpecialLifeTime_s() const { return _special["life_time_s"]["value"].Int(); }
    int SpecialFailCount() const { return _special["fail_count"]["value"].Int(); }
    /// The pause between the planned end of one special offer and the start of the next.
    int SpecialReduceIn_s() const { return _special["reduce_in_s"]["value"].Int(); }

private:
    KeyedValues _lantree;
    KeyedValues _special;
};

/// The table "default_virtual_goods": what a new player starts with.
class ConfDefaultVirtualGoods {
public:
    explicit ConfDefaultVirtualGoods(const TableManager& tables)
        : _amounts(tables["default_virtual_goods"], "ConfDefaultVirtualGoods") {}

    int Gold() const { return _amounts["gold"]; }
    int Pearls() const { return _amounts["pearls"]; }
    int FreeUndo() const { return _amounts["free_undo"]; }
    int FreeWilds() const { return _amounts["free_wilds"]; }
    int FreeCards() const { return _amounts["free_cards"]; }
    int BoostCut() const { return _amounts["boost_cut"]; }
    int BoostWindMill() const { return _amounts["boost_wind_mill"]; }
    int BoostWildCards() const { return _amounts["boost_wild_cadrs"]; }
    int FreeRonds() const { return _amounts["free_rounds"]; }
    int DoubleCredits() const { return _amounts["double_credits"]; }

private:
    NamedInts _amounts;
};

using IConfItem = ConfItem;
using IConfPurchases = ConfPurchases;
using IConfOffer = ConfOffer;
using IConfDefaultVirtualGoods = ConfDefaultVirtualGoods;

}  // namespace ottra::conf
