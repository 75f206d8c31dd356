#pragma once

#include <memory>
#include <vector>

#include "conf/Conf.h"
#include "sim/LevelSource.h"
#include "sim/Simulation.h"

namespace ottra::sim {

/// What one chapter gave and took from a player who plays it through.
struct ChapterTally {
    int chapter = 0;
    int levels = 0;
    int tries = 0;
    int firstTryWins = 0;
    int stars = 0;  ///< Of the winning tries, summed.

    // Coins in.
    double playCoins = 0;      ///< Runs, talon cards left and the level-cleared bonus, over every try.
    double doubledCoins = 0;   ///< What double rewards added.
    double buildingCoins = 0;  ///< Buildings' prizes.
    double museumCoins = 0;    ///< Exhibits that pay coins.
    double wheelCoins = 0;     ///< The free wheels, at their expected value.
    double harvestCoins = 0;   ///< Harvests collected while waiting for an entry.
    // Coins out.
    double entryCoins = 0;  ///< Entries not paid by a free round.
    double pearlCoins = 0;  ///< Pearls bought to close the chapter.

    int pearlsEarned = 0;
    int pearlsOnBuildings = 0;
    int pearlsOnMuseum = 0;

    int freeRounds = 0;  ///< Entries paid by a free round.
    int harvests = 0;    ///< Hours waited for the harvest, to pay an entry or the missing pearls.
    double coinsAtEnd = 0;
    bool isStuck = false;  ///< Coins ran short while no harvest could come.

    double FirstTryWinRate() const { return levels > 0 ? static_cast<double>(firstTryWins) / levels : 0; }
    double CoinsIn() const {
        return playCoins + doubledCoins + buildingCoins + museumCoins + wheelCoins + harvestCoins;
    }
    double CoinsOut() const { return entryCoins + pearlCoins; }
};

/// A player who never buys and never watches an advert plays the levels in order, trying each again until it is won,
/// the bot choosing every tap. Entries are paid with free rounds first, then coins; buildings go up as soon as their
/// pearls are there and the rest are paid with coins at a chapter's end; exhibits are bought with the pearls that the
/// chapter's buildings do not need. When coins fall short of an entry, the player waits for the hourly harvest.
/// Free wheels pay their expected value; free undos, wild cards and extra cards are kept, since the bot uses none.
class Campaign {
public:
    /// Above this many tries of one level the player counts as stuck.
    static constexpr int MAX_TRIES = 30;

    Campaign(const ShippedData& shipped, SimulationOptions options);

    /// Every chapter in order, up to the last level shipped.
    std::vector<ChapterTally> Run() const;

private:
    const ShippedData& _shipped;
    Simulation _simulation;
};

}  // namespace ottra::sim
