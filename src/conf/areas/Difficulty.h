#pragma once

#include <optional>

#include "conf/areas/KeyedValues.h"
#include "conf/table/TableManager.h"
#include "model/special/QueueOfChains.h"

namespace ottra::conf {

/// How kindly one level deals. Both ends of a karma range are included. The defaults serve a level without a row.
struct ConfDifficultyLevel {
    int LevelId = 0;
    int LoseBeforeWin = 0;  ///< Attempts that draw from the losing range before the winning one takes over.
    int WinKarmaMin = 0;
    int WinKarmaMax = 0;
    int LoseKarmaMin = -1;
    int LoseKarmaMax = -1;
    std::optional<model::QueueOfChains> CustomWinChain{};
};

/// The tables "motherboard_chain" and "LevelsDifficulty".
class ConfDifficulty {
public:
    explicit ConfDifficulty(const TableManager& tables);

    /// The endless plan of run lengths that levels take their turn of.
    const model::QueueOfChains& MotherChain() const { return _motherChain; }
    /// Never fails: a missing or bad row warns and gives the defaults.
    ConfDifficultyLevel GetDifficultyLevel(int levelId) const;

private:
    const TableManager& _tables;
    model::QueueOfChains _motherChain;
};

/// The table "AddCardsConf": how many of the cards added to the talon are sure to fit.
class ConfAddCardsDifficulty {
public:
    explicit ConfAddCardsDifficulty(const TableManager& tables) : _values(tables["AddCardsConf"]) {}

    /// The chance of one such card in percent, and its rise after each miss.
    int SuccessChainProbability() const { return _values["SuccessChainProbability"][1].Int(); }
    int SuccessChainIncrement() const { return _values["SuccessChainIncrement"][1].Int(); }

    /// Their number after a store purchase, and the first time that cards are bought with coins or taken free.
    int PaySuccessChain() const { return _values["Pay_SuccessChain"][1].Int(); }
    int FirstGoldSuccessChain() const { return _values["FirstGold_SuccessChain"][1].Int(); }
    int FirstFreeSuccessChain() const { return _values["FirstFree_SuccessChain"][1].Int(); }

private:
    KeyedValues _values;
};

using IConfDifficultyLevel = ConfDifficultyLevel;
using IConfDifficulty = ConfDifficulty;
using IConfAddCardsDifficulty = ConfAddCardsDifficulty;

}  // namespace ottra::conf
