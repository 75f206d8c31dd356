/*
 * Serves prices and shared rules by level. Levels and boosts are found by the position of their
 * row, so the order of the rows matters, while the global rules and golden cards are found by key.
 * The search for a boost's opening level is built on the price lookup.
 */
#include "conf/areas/Levels.h"

#include <fmt/format.h>

#include "base/Assert.h"
#include "base/Numbers.h"

namespace ottra::conf {

namespace {

std::optional<std::string_view> PriceColumn(model::eBoost boost) {
    switch (boost) {
        case model::eBoost::CUT: return "Cut_Price";
        case model::eBoost::WIND_MILL: return "Windmill_Price";
        case model::eBoost::WILD_CARDS: return "3WildCards_Price";
        default: Assert::Check(false, "ConfBoosts.Level.GetComumnName: unknown boost {}", boost); return std::nullopt;
    }
}

/// The table, once its column "key" has proved to be unique.
const Table& Keyed(const Table& table) {
    // Called just for its check, since `NamedInts` would silently take the first of two equal
    // keys.
    table.ByIndex<std::string>("key");
    return table;
}

}  // namespace

const ConfLevel& ConfLevels::GetLevel(int levelId) const {
    if (levelId < 1 || levelId > Count()) {
        throw ConfError({"levels"}, fmt::format("there is no level {}", levelId));
    }
    // Level 1 is the row at index 0. The column "Level" is not consulted, so the rows must be in
    // level order.
    return _levels[levelId - 1];
}

std::optional<int> ConfBoosts::GetBoostCost(int levelId, model::eBoost boost) const {
    if (levelId < 1 || levelId > _table.RowsCount()) {
        return std::nullopt;
    }
    const auto column = PriceColumn(boost);
    if (!column) {
        return std::nullopt;
    }
    const Val& price = _table[levelId - 1][*column];
    // An empty cell means not offered, while a price of 0 still counts as an offer.
    return price.IsEmpty() ? std::nullopt : std::optional(price.Int());
}

int ConfBoosts::GetBoostOpeningLevelId(model::eBoost boost) const {
    for (int levelId = 1; levelId <= _table.RowsCount(); ++levelId) {
        // This tests for a price, not its size, so a free boost is open too. A boost without a
        // column warns at every row before the final warning.
        if (GetBoostCost(levelId, boost)) {
            return levelId;
        }
    }
    Assert::Check(false, "ConfBoosts.GetBoostOpeningLevelId: can't find boost openinig level {}", boost);
    return 0;
}

ConfLevelGlobal::ConfLevelGlobal(const TableManager& tables)
    : _values(Keyed(tables["level_global"]), "ConfLevelGlobal"), _wildCards(tables) {}

ConfGoldenCards::ConfGoldenCards(const TableManager& tables)
    : _values(Keyed(tables["golden_cards"]), "ConfGoldenCards") {}

}  // namespace ottra::conf
