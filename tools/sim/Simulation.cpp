#include "sim/Simulation.h"

#include <random>
#include <utility>

#include "bot/MoveChooser.h"
#include "model/engine/Context.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/Talon.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::sim {
namespace {

/// Far more taps than any level needs; a game that takes more is stuck and counts as lost.
constexpr int MAX_MOVES = 2000;

/// Level 1 is always dealt so, whatever its row says.
constexpr int FIRST_LEVEL_KARMA = -1;

/// A value between `min` and `max`, both included, from one draw of the generator.
int Between(int min, int max, std::mt19937& random) {
    const auto span = static_cast<std::uint32_t>(max - min) + 1;
    const std::uint32_t draw = random();
    return min + static_cast<int>(draw % span);
}

bool Run(model::ModelTriPeaks& model, bool isSetUp) {
    if (!isSetUp) {
        return false;
    }
    while (model.Exec()) {
    }
    return true;
}

bool Tap(model::ModelTriPeaks& model, const bot::Move& move) {
    switch (move.kind) {
        case bot::Move::eKind::FIELD: return Run(model, model.Turn_ClickOnField(move.cardId));
        case bot::Move::eKind::GOLDEN: return Run(model, model.Turn_ClickOnGoldCard(move.cardId));
        case bot::Move::eKind::TALON: return Run(model, model.Turn_ClickOnTalon());
    }
    return false;
}

}  // namespace

Simulation::Simulation(std::shared_ptr<const conf::Conf> conf, SimulationOptions options)
    : _conf(std::move(conf)), _options(options) {}

LevelResult Simulation::Play(const level::ILevel& level) const {
    LevelResult result{.level = level.LevelNumber(), .games = _options.games};
    for (int game = 0; game < _options.games; ++game) {
        // Each level and game has its own deal, the same in every run with this seed.
        const std::uint32_t seed = _options.seed * 1000003u + static_cast<std::uint32_t>(result.level) * 7919u +
                                   static_cast<std::uint32_t>(game);
        const Game played = PlayOnce(level, seed);
        result.wins += played.isWon ? 1 : 0;
        result.meanCardsLeft += played.cardsLeft;
        result.meanTalonLeft += played.talonLeft;
    }
    if (result.games > 0) {
        result.meanCardsLeft /= result.games;
        result.meanTalonLeft /= result.games;
    }
    return result;
}

Simulation::Game Simulation::PlayOnce(const level::ILevel& level, std::uint32_t seed) const {
    const int karma = _options.karma ? *_options.karma : KarmaFor(level.LevelNumber(), seed);
    const conf::ConfDifficultyLevel difficulty = _conf->Difficulty().GetDifficultyLevel(level.LevelNumber());
    const bool isOwnChain = karma >= 0 && difficulty.CustomWinChain.has_value();

    model::LevelStart start{
        .level = std::shared_ptr<const level::ILevel>(&level, [](const level::ILevel*) {}),
        .queueOfChains = isOwnChain ? *difficulty.CustomWinChain : _conf->Difficulty().MotherChain(),
        .isCanChangeChain = !isOwnChain,
        .karma = karma,
        .maxEmptyChains = _conf->LevelGlobal().MaxEmptyChains(),
    };

    model::ModelTriPeaks model{std::mt19937(seed)};
    bool isBlown = false;
    const Lifetime listener;
    model.Events().OnBombBlow.Subscribe(&listener, [&isBlown] { isBlown = true; });
    model.Turn_Init(start);
    Run(model, true);

    const model::ModelBase::Context& table = model.ModelContext();
    for (int moves = 0; moves < MAX_MOVES && !isBlown && !table.Field().AllCards().empty(); ++moves) {
        const std::optional<bot::Move> move = bot::ChooseMove(table);
        if (!move || !Tap(model, *move)) {
            break;
        }
    }
    const int cardsLeft = static_cast<int>(table.Field().AllCards().size());
    return {.isWon = !isBlown && cardsLeft == 0,
            .cardsLeft = cardsLeft,
            .talonLeft = static_cast<int>(table.Talon().TalonCards().size())};
}

int Simulation::KarmaFor(int levelNumber, std::uint32_t seed) const {
    if (levelNumber == 1) {
        return FIRST_LEVEL_KARMA;
    }
    std::mt19937 draws(seed ^ 0x9E3779B9u);
    const conf::ConfDifficultyLevel difficulty = _conf->Difficulty().GetDifficultyLevel(levelNumber);
    return difficulty.LoseBeforeWin > 0 ? Between(difficulty.LoseKarmaMin, difficulty.LoseKarmaMax, draws)
                                        : Between(difficulty.WinKarmaMin, difficulty.WinKarmaMax, draws);
}

}  // namespace ottra::sim
