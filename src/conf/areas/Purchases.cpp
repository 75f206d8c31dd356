/*
 * Builds the store's items from their rows and finds them by name or store id. Each item also
 * reads a second table, the one that bears its name, for the resources it grants. Unknown resource
 * or product types warn and loading goes on, but repeated names and resources stop it. The
 * pointers handed out lead into the item list, so they last no longer than the `ConfPurchases`
 * object.
 */
#include "conf/areas/Purchases.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/Text.h"

namespace ottra::conf {

namespace {

OrderedMap<eShopResource, int> ReadResources(const Table& table) {
    OrderedMap<eShopResource, int> resources;
    for (const Row& row : table) {
        const auto resource = ParseEnumIgnoringCase<eShopResource>(row["resource_type"].Str());
        if (!row.Check(resource.has_value(), "Wrong item type in config.")) {
            // The row is skipped, so the item is still sold but grants nothing for it.
            continue;
        }
        if (resources.Contains(*resource)) {
            row.Fail("the resource is repeated");
        }
        resources.Add(*resource, row["amount"].Int());
    }
    return resources;
}

eProductType ReadProductType(const Row& row) {
    const std::string name = row["type"].Str();
    for (const auto& entry : ENUM_ENTRIES<eProductType>) {
        // The enum's name is lowered but the cell is not, so "consumable" matches and "Consumable"
        // does not.
        if (ToLower(entry.name) == name) {
            return entry.value;
        }
    }
    row.Check(false, "ConfPurchases: unknown productType: " + name);
    // The fallback after the warning, so an item with an unknown type stays in the store.
    return eProductType::CONSUMABLE;
}

}  // namespace

// `Name()` reads `_row`, so `_row` must stay declared before `_resources`: members are initialised
// in the order of their declaration.
ConfItem::ConfItem(const Row& row, const TableManager& tables)
    : _row(row), _resources(ReadResources(tables[Name()])), _productType(ReadProductType(row)) {}

ConfPurchases::ConfPurchases(const TableManager& tables) {
    for (const Row& row : tables["purchases"]) {
        const ConfItem item(row, tables);
        // Checked before the item is added, or it would count itself.
        if (std::ranges::count(_items, item.Name(), &ConfItem::Name) > 0) {
            row.Fail("the name is repeated");
        }
        _items.push_back(item);
    }
}

const ConfItem* ConfPurchases::GetItem(std::string_view name) const {
    const auto found = std::ranges::find(_items, name, &ConfItem::Name);
    return Assert::Check(found != _items.end(), "Item not exists in shop.") ? &*found : nullptr;
}

const ConfItem* ConfPurchases::GetItemByStoreId(std::string_view storeId) const {
    const auto found = std::ranges::find(_items, storeId, &ConfItem::StoreId);
    return Assert::Check(found != _items.end(), "Item not exists in shop with store id {}", storeId) ? &*found
                                                                                                     : nullptr;
}

}  // namespace ottra::conf
