#pragma once

#include <optional>
#include <vector>

#include "conf/areas/KeyedValues.h"
#include "conf/table/TableManager.h"
#include "model/special/Vocabulary.h"

namespace ottra::conf {

/// The prices and awards of one level, all in coins.
class ConfLevel {
public:
    explicit ConfLevel(const Row& row) : _row(row) {}

    int LevelId() const { return _row["Level"].Int(); }

    /// The entry price.
    int GoldCost() const { return _row["Enter"].Int(); }
    int WildBaseCost() const { return _row["Wild"].Int(); }
    int UndoBaseCost() const { return _row["Undo"].Int(); }
    int CardsBaseCost() const { return _row["Add_5_Cards"].Int(); }
    /// How many cards that price adds to the talon.
    int CardsAddCount() const { return 5; }

    /// The points needed for each star, as multiples of the number of cards dealt.
    float Star1Coef() const { return _row["Star1_coef"].Float(); }
    float Star2Coef() const { return _row["Star2_coef"].Float(); }
    float Star3Coef() const { return _row["Star3_coef"].Float(); }

    /// For the first card of a run.
    int TableGoldStart() const { return _row["Table_gold_start"].Int(); }
    /// For the first talon card left at a win, and the rise for each one after it.
    int TalonGoldStart() const { return _row["Talon_gold_start"].Int(); }
    int TalonGoldStep() const { return _row["Talon_gold_step"].Int(); }

private:
    const Row& _row;
};

/// The table "levels". Levels count from 1.
class ConfLevels {
public:
    explicit ConfLevels(const TableManager& tables) : _levels(WrapRows<ConfLevel>(tables["levels"])) {}

    /// Throws `ConfError` for a level without a row.
    const ConfLevel& GetLevel(int levelId) const;
    /// The levels have rows from 1 to this.
    int Count() const { return static_cast<int>(_levels.size()); }

private:
    std::vector<ConfLevel> _levels;
};

/// The table "boosts".
class ConfBoosts {
public:
    explicit ConfBoosts(const TableManager& tables) : _table(tables["boosts"]) {}

    /// In coins; nothing where the boost is not offered.
    std::optional<int> GetBoostCost(int levelId, model::eBoost boost) const;
    /// The first level that offers the boost. Warns and gives 0 when none does.
    int GetBoostOpeningLevelId(model::eBoost boost) const;

private:
    const Table& _table;
};

/// One outcome of the draw that adds cards to the plan after a bought wild card.
class ConfWildCard {
public:
    explicit ConfWildCard(const Row& row) : _row(row) {}

    int CardsCount() const { return _row[0].Int(); }
    /// A weight; they need not add up to 1.
    float Probability() const { return _row[1].Float(); }

private:
    const Row& _row;
};

/// The table "wild_card".
class ConfWildCards {
public:
    explicit ConfWildCards(const TableManager& tables) : _cards(WrapRows<ConfWildCard>(tables["wild_card"])) {}

    const std::vector<ConfWildCard>& Cards() const { return _cards; }

private:
    std::vector<ConfWildCard> _cards;
};

/// The table "level_global": rules shared by all levels.
class ConfLevelGlobal {
public:
    explicit ConfLevelGlobal(const TableManager& tables);

    /// The run length at which a combo begins.
    int ComboStartWith() const { return _values["combo_start_with"]; }
    /// The highest opened level from which pearls are earned.
    int PearlsStartWith() const { return _values["pearls_start_with"]; }
    int MaxEmptyChains() const { return _values["max_empty_chains"]; }
    /// Fractions, usually 0 to 1.
    float BoostCutRestoreCardsCoef() const { return Percent("boost_cut_restore_cards_percent"); }
    float BoostWindRestoreCardsCoef() const { return Percent("boost_wind_restore_cards_percent"); }

    const ConfWildCards& WildCards() const { return _wildCards; }

private:
    float Percent(std::string_view id) const { return static_cast<float>(_values[id]) / 100.0f; }

    NamedInts _values;
    ConfWildCards _wildCards;
};

/// The table "golden_cards".
class ConfGoldenCards {
public:
    explicit ConfGoldenCards(const TableManager& tables);

    int AvailabbleFromLevel() const { return _values["availabble_from_level"]; }
    /// `GoldCount` cards are spread over this many level starts.
    int LevelsRange() const { return _values["levels_range"]; }
    int GoldCount() const { return _values["gold_count"]; }
    int MaxGoldenPerLevel() const { return _values["max_golden_per_level"]; }
    int MaxGoldenCardsInStack() const { return _values["max_golden_cards_in_stack"]; }

private:
    NamedInts _values;
};

using IConfLevel = ConfLevel;
using IConfLevels = ConfLevels;
using IConfBoosts = ConfBoosts;
using IConfWildCard = ConfWildCard;
using IConfWildCards = ConfWildCards;
using IConfLevelGlobal = ConfLevelGlobal;
using IConfGoldenCards = ConfGoldenCards;

}  // namespace ottra::conf
