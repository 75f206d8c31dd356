#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/special/Vocabulary.h"

namespace ottra::model {

/// The coins that a level pays. Each field card of a run pays one more than the last, and a draw starts the run again
/// from the level's start value. After a win the talon cards left pay, top first, a rising amount each, a wild card
/// twice that. A win also pays a bonus from the entry price.
class LevelCoins {
public:
    struct Rates {
        int tableStart = 0;  ///< Coins for the first card of a run.
        int talonStart = 0;  ///< Coins for the first talon card left at a win.
        int talonStep = 0;   ///< How much more each further talon card pays.
    };
    /// Factors of the entry price, both ends included.
    struct FactorRange {
        float min = 0;
        float max = 0;
    };
    /// Draws a factor from the range.
    using Draw = std::function<float(FactorRange)>;

    /// Below this, a win's bonus is drawn from the decreased range instead.
    static constexpr int DECREASED_BONUS_BELOW = 101;

    LevelCoins() = default;
    explicit LevelCoins(Rates rates);

    /// Wild cards and windmills pay nothing when they leave the table.
    static bool IsPaying(eCard kind);

    /// What the next field card of the run pays.
    int NextTake() const { return _nextTake; }
    /// A paying field card left the table; returns what it paid.
    int Take();
    /// The removal of a paying card was taken back; returns the coins to take back, if it paid any.
    std::optional<int> UndoTake();
    void OnDraw();
    void OnUndoDraw();

    /// The talon cards that are left, the top one last, start to pay.
    void StartTalon(std::vector<eCard> talon);
    /// Pays the next talon card, or 0 when none is left.
    int TakeTalonCard();

    /// What this level has paid so far.
    int Collected() const { return _collected; }
    /// The bonus of a win at a level that costs `goldCost` to enter: the entry times a standard factor less what was
    /// collected, or, where that leaves too little, the entry times a decreased factor. Draws one or two factors.
    int ClearedBonus(int goldCost, FactorRange standard, FactorRange decreased, const Draw& draw) const;

private:
    Rates _rates;
    /// Coins paid per card, and the run's next price saved by each draw.
    std::vector<int> _states;
    std::vector<eCard> _talon;
    int _collected = 0;
    int _nextTake = 0;
    int _nextTalon = 0;
};

}  // namespace ottra::model
