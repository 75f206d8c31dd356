/*
 * Builds the list of museum items, refusing repeated ids, and converts the harvest bonus times to
 * seconds.
 */
#include "conf/areas/Museum.h"

#include <algorithm>

#include "base/Numbers.h"

namespace ottra::conf {

ConfMuseum::ConfMuseum(const TableManager& tables) {
    for (const Row& row : tables["museum_items"]) {
        const ConfMuseumItem item(row);
        // The item is not in the list yet, so a hit means an earlier row has its id.
        if (ItemById(item.Id()) != nullptr) {
            row.Fail("the id is repeated");
        }
        _items.push_back(item);
    }
}

const ConfMuseumItem* ConfMuseum::ItemById(std::string_view id) const {
    const auto found = std::ranges::find(_items, id, &ConfMuseumItem::Id);
    return found != _items.end() ? &*found : nullptr;
}

int ConfHarvesting::BonusTime() const {
    // Minutes to seconds: 5 gives 300.
    return WrappingMultiply(_table[0]["min"].Int(), 60);
}

int ConfHarvesting::BonusDuration() const {
    // Hours to seconds: 2 gives 7200.
    return WrappingMultiply(_table[0]["hour"].Int(), 3600);
}

}  // namespace ottra::conf
