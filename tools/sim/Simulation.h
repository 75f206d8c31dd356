#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "conf/Conf.h"
#include "level/Level.h"

namespace ottra::sim {

/// How one level fares over many games of the bot.
struct LevelResult {
    int level = 0;
    int games = 0;
    int wins = 0;
    double meanCardsLeft = 0;  ///< On the table when the game ended; 0 for a win.
    double meanTalonLeft = 0;  ///< In the talon when the game ended.

    double WinRate() const { return games > 0 ? static_cast<double>(wins) / games : 0; }
};

struct SimulationOptions {
    int games = 20;
    /// Absent: what a player's first try of each level is dealt with.
    std::optional<int> karma;
    std::uint32_t seed = 1;
};

/// Plays levels on the bare model as the game would deal them, without boosts, purchases or undo. The same options
/// give the same results.
class Simulation {
public:
    Simulation(std::shared_ptr<const conf::Conf> conf, SimulationOptions options);

    LevelResult Play(const level::ILevel& level) const;

private:
    struct Game {
        bool isWon = false;
        int cardsLeft = 0;
        int talonLeft = 0;
    };

    Game PlayOnce(const level::ILevel& level, std::uint32_t seed) const;
    int KarmaFor(int levelNumber, std::uint32_t seed) const;

    std::shared_ptr<const conf::Conf> _conf;
    SimulationOptions _options;
};

}  // namespace ottra::sim
