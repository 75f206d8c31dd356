#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conf/table/TableManager.h"

namespace ottra::conf {

class ConfMuseumItem {
public:
    explicit ConfMuseumItem(const Row& row) : _row(row) {}

    std::string Id() const { return _row["item_id"].Str(); }
    /// The item that must be bought first; empty when there is none.
    std::string DependencyId() const { return _row["dependency_id"].Str(); }
    /// The number of completed levels needed.
    int Level() const { return _row["level"].Int(); }
    /// In pearls.
    int Cost() const { return _row["price"].Int(); }
    /// From 1.
    int Room() const { return _row["room"].Int(); }
    int VisitorBonus() const { return _row["visitor_bonus_inc"].Int(); }
    /// Empty when the item has no further effect.
    std::string EffectId() const { return _row["effect2_type"].Str(); }
    int EffectValue() const { return _row["amount"].Int(); }

private:
    const Row& _row;
};

/// The table "museum_items".
class ConfMuseum {
public:
    explicit ConfMuseum(const TableManager& tables);

    const std::vector<ConfMuseumItem>& Items() const { return _items; }
    /// Null when there is no such item.
    const ConfMuseumItem* ItemById(std::string_view id) const;

private:
    std::vector<ConfMuseumItem> _items;
};

/// The table "visitors_bonus_misc": the coins that the museum's visitors leave.
class ConfHarvesting {
public:
    explicit ConfHarvesting(const TableManager& tables) : _table(tables["visitors_bonus_misc"]) {}

    /// Seconds between two harvests: ordinarily, and while a bonus runs.
    int Time() const { return _table[0]["int_value"].Int(); }
    int BonusTime() const;
    /// Seconds that a bonus lasts.
    int BonusDuration() const;
    /// One harvest in the first chapter.
    int BaseCoins() const { return _table[1]["int_value"].Int(); }

private:
    const Table& _table;
};

using IConfMuseumItem = ConfMuseumItem;
using IConfMuseum = ConfMuseum;
using IConfHarvesting = ConfHarvesting;

}  // namespace ottra::conf
