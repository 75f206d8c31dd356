#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "conf/Conf.h"
#include "level/Level.h"

namespace ottra::sim {

/// One game of the bot, and what the level paid for it by the game's own rules.
struct GameResult {
    bool isWon = false;
    int cardsLeft = 0;   ///< On the table when the game ended; 0 for a win.
    int talonLeft = 0;   ///< In the talon when the game ended.
    int stars = 0;       ///< 0 for a loss.
    int runCoins = 0;    ///< Paid by the table's cards as they went, also in a lost game.
    int talonCoins = 0;  ///< Paid by the talon cards left after a win.
    int bonusCoins = 0;  ///< The level-cleared bonus of a win.
    int pearls = 0;      ///< Earned by combos; kept only after a win.

    int Coins() const { return runCoins + talonCoins + bonusCoins; }
};

/// How one level fares over many games of the bot.
struct LevelResult {
    int level = 0;
    int games = 0;
    int wins = 0;
    double meanCardsLeft = 0;  ///< On the table when the game ended; 0 for a win.
    double meanTalonLeft = 0;  ///< In the talon when the game ended.
    double meanStars = 0;      ///< Over the games won.
    double meanCoins = 0;      ///< Over all games: what a game pays, wins and losses together.
    double meanPearls = 0;     ///< Over the games won.

    double WinRate() const { return games > 0 ? static_cast<double>(wins) / games : 0; }
};

struct SimulationOptions {
    int games = 20;
    /// Absent: what a player's first try of each level is dealt with.
    std::optional<int> karma;
    std::uint32_t seed = 1;
};

/// Plays levels on the bare model as the game would deal them, without boosts, purchases or undo, and counts stars,
/// coins and pearls as the game's level rules give them. The same options give the same results.
class Simulation {
public:
    Simulation(std::shared_ptr<const conf::Conf> conf, SimulationOptions options);

    LevelResult Play(const level::ILevel& level) const;
    /// One game; `attempt` counts the tries of this level before it, which chooses the karma of a planned loss.
    GameResult PlayOnce(const level::ILevel& level, int attempt, std::uint32_t seed) const;
    /// The seed of a level's game, the same in every run with these options.
    std::uint32_t SeedOf(int level, int game) const;

private:
    int KarmaFor(int levelNumber, int attempt, std::uint32_t seed) const;

    std::shared_ptr<const conf::Conf> _conf;
    SimulationOptions _options;
};

}  // namespace ottra::sim
