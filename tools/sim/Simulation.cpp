/*
 * Lets the bot play games of a level on the game's model and averages what they give. `PlayOnce`
 * settles the karma, deals, and then takes turns between choosing a move and tapping it until the
 * table is empty, a bomb blows, no move works or the limit is reached. Meanwhile a `Tally` listens
 * to the model's events, and its `Finish` turns what it gathered into the result. The generators
 * made here are seeded from the game's seed, which is what makes a game repeatable.
 */
#include "sim/Simulation.h"

#include <random>
#include <utility>

#include "bot/MoveChooser.h"
#include "model/engine/Context.h"
#include "model/engine/table/Field.h"
#include "model/engine/table/Talon.h"
#include "model/tripeaks/GameEvents.h"
#include "model/tripeaks/ModelTriPeaks.h"
#include "model/tripeaks/score/ComboCount.h"
#include "model/tripeaks/score/LevelCoins.h"
#include "model/tripeaks/score/StarScore.h"

namespace ottra::sim {
namespace {

/// Far more taps than any level needs; a game that takes more is stuck and counts as lost.
constexpr int MAX_MOVES = 2000;

/// Level 1 is always dealt so, whatever its row says.
constexpr int FIRST_LEVEL_KARMA = -1;

/// A value between `min` and `max`, both included, from one draw of the generator.
int Between(int min, int max, std::mt19937& random) {
    // For 3 to 7 the span is 5, and a draw of 12 gives 3 + 12 % 5 = 5. `max` must not be below
    // `min`: one less would make the span 0 and the remainder undefined.
    const auto span = static_cast<std::uint32_t>(max - min) + 1;
    const std::uint32_t draw = random();
    return min + static_cast<int>(draw % span);
}

// The `Turn_` call in the argument has already run when this starts; `Exec` is then repeated until
// it has no more to do. A refused turn executes nothing.
bool Run(model::ModelTriPeaks& model, bool isSetUp) {
    if (!isSetUp) {
        return false;
    }
    while (model.Exec()) {
    }
    return true;
}

// False makes `PlayOnce` end the game, so a refused tap is not repeated up to the move limit.
bool Tap(model::ModelTriPeaks& model, const bot::Move& move) {
    switch (move.kind) {
        case bot::Move::eKind::FIELD: return Run(model, model.Turn_ClickOnField(move.cardId));
        case bot::Move::eKind::GOLDEN: return Run(model, model.Turn_ClickOnGoldCard(move.cardId));
        case bot::Move::eKind::TALON: return Run(model, model.Turn_ClickOnTalon());
    }
    return false;
}

/// Keeps the level's score, coins and pearls from the model's events, as the game's level managers do.
class Tally {
public:
    Tally(const conf::Conf& conf, int levelNumber, model::ModelTriPeaks::IGameEvents& events)
        : _level(conf.Levels().GetLevel(levelNumber)),
          // Combos count only once pearls are earned, here from the first time that the level is opened.
          _isComboCounted(levelNumber >= conf.LevelGlobal().PearlsStartWith()),
          _combos(conf.LevelGlobal().ComboStartWith()),
          _coins({.tableStart = _level.TableGoldStart(),
                  .talonStart = _level.TalonGoldStart(),
                  .talonStep = _level.TalonGoldStep()}) {
        // The handlers capture `this`, so the tally must stay where it was built for as long as
        // the model raises events.
        events.OnCardMove.Subscribe(&_lifetime, [this](const auto&, model::eCardPlace from, model::eCardPlace to,
                                                       const auto&) { OnCardMove(from, to); });
        events.OnCardRemovedFromField.Subscribe(&_lifetime, [this](const model::ModelBase::CardViewPtr& card) {
            if (model::LevelCoins::IsPaying(card->CardType())) {
                _coins.Take();
            }
        });
        events.OnGameState.Subscribe(&_lifetime,
                                     [this](int talon, int field, bool, bool) { OnGameState(talon, field); });
        events.OnUpdateTalonState.Subscribe(&_lifetime,
                                            [this](const std::vector<model::ModelBase::CardViewPtr>& cards) {
                                                // The event brings the whole talon, so it replaces
                                                // the old list; `Finish` then pays for the cards of
                                                // the last one.
                                                _talon.clear();
                                                for (const auto& card : cards) {
                                                    _talon.push_back(card->CardType());
                                                }
                                            });
    }

    /// What the level pays once it has ended; `draws` gives the factors of a win's bonus.
    void Finish(bool isWon, std::mt19937& draws, const conf::Conf& conf, GameResult& result) {
        // Read before the talon pays, because `Collected` is a running total. With 120 here and
        // 200 after the talon, 120 are run coins and 80 are talon coins. A loss keeps only the run
        // coins; its stars and pearls stay 0.
        result.runCoins = _coins.Collected();
        if (!isWon) {
            return;
        }
        result.stars = _score.Stars(_isComboCounted);
        result.pearls = _pearls;
        _coins.StartTalon(_talon);
        while (_coins.TakeTalonCard() > 0) {
        }
        result.talonCoins = _coins.Collected() - result.runCoins;
        const auto factors = [](conf::ConfGlobal::Range range) {
            return model::LevelCoins::FactorRange{range.min, range.max};
        };
        result.bonusCoins = _coins.ClearedBonus(_level.GoldCost(), factors(conf.Global().LevelClearedStandard()),
                                                factors(conf.Global().LevelClearedDecreased()), [&draws](auto range) {
                                                    // Dropping 8 bits leaves 24, which a float holds
                                                    // exactly, so the unit stays below 1; a full 32-bit
                                                    // draw could round up to 1. A unit of 0.5 in a range
                                                    // from 1 to 2 gives 1.5.
                                                    const float unit =
                                                        static_cast<float>(draws() >> 8) / static_cast<float>(1 << 24);
                                                    return range.min + (range.max - range.min) * unit;
                                                });
    }

private:
    void OnCardMove(model::eCardPlace from, model::eCardPlace to) {
        if (from == model::eCardPlace::TALON && to == model::eCardPlace::TALON_USED) {
            _coins.OnDraw();
        }
        if (_isComboCounted) {
            Count(_combos.OnMove(from, to, false));
        }
    }

    void OnGameState(int talon, int field) {
        // Only the first state event gets in here: its field count becomes the starting point for
        // the star thresholds.
        if (!_score.IsDealt()) {
            _score.Deal(field, {_level.Star1Coef(), _level.Star2Coef(), _level.Star3Coef()});
        }
        _score.Update(talon, field);
        if (_isComboCounted) {
            Count(_combos.OnGameState(field));
        }
    }

    void Count(const model::ComboCount::Change& change) {
        // Set only when a move or a state ends a combo. Its value goes to the star score and is
        // also the number of pearls, so combos of 3 and 5 earn 8.
        if (change.completed) {
            _score.PushCombo(*change.completed);
            _pearls += *change.completed;
        }
    }

    // Must stay above `_coins`, whose initialiser reads it: members are set up in the order of
    // their declaration.
    const conf::ConfLevel& _level;
    bool _isComboCounted;
    model::ComboCount _combos;
    model::StarScore _score;
    model::LevelCoins _coins;
    std::vector<model::eCard> _talon;  ///< The top card last.
    int _pearls = 0;
    // Declared last and so destroyed first, while the members that the handlers use still exist.
    Lifetime _lifetime;
};

}  // namespace

Simulation::Simulation(std::shared_ptr<const conf::Conf> conf, SimulationOptions options)
    : _conf(std::move(conf)), _options(options) {}

std::uint32_t Simulation::SeedOf(int level, int game) const {
    // Unsigned, so a large product wraps instead of overflowing. Seed 1, level 2 and game 3 give
    // 1000003 + 15838 + 3 = 1015844. Neighbouring levels share no seed until a game number reaches
    // 7919.
    return _options.seed * 1000003u + static_cast<std::uint32_t>(level) * 7919u + static_cast<std::uint32_t>(game);
}

LevelResult Simulation::Play(const level::ILevel& level) const {
    LevelResult result{.level = level.LevelNumber(), .games = _options.games};
    for (int game = 0; game < _options.games; ++game) {
        // The attempt is 0 for each game, so all are dealt as first tries and differ only by their
        // seed.
        const GameResult played = PlayOnce(level, 0, SeedOf(result.level, game));
        result.wins += played.isWon ? 1 : 0;
        result.meanCardsLeft += played.cardsLeft;
        result.meanTalonLeft += played.talonLeft;
        result.meanStars += played.stars;
        result.meanCoins += played.Coins();
        result.meanPearls += played.pearls;
    }
    if (result.games > 0) {
        result.meanCardsLeft /= result.games;
        result.meanTalonLeft /= result.games;
        result.meanCoins /= result.games;
    }
    // The fields hold sums up to here. Lost games added no stars or pearls, so these are divided
    // by the wins: 2 wins out of 4 games with 3 and 2 stars give a mean of 2.5.
    if (result.wins > 0) {
        result.meanStars /= result.wins;
        result.meanPearls /= result.wins;
    }
    return result;
}

GameResult Simulation::PlayOnce(const level::ILevel& level, int attempt, std::uint32_t seed) const {
    const int karma = _options.karma ? *_options.karma : KarmaFor(level.LevelNumber(), attempt, seed);
    const conf::ConfDifficultyLevel difficulty = _conf->Difficulty().GetDifficultyLevel(level.LevelNumber());
    // The level's own chain is used only with a karma of 0 or more; a negative one deals from the
    // common chain, which may then be changed.
    const bool isOwnChain = karma >= 0 && difficulty.CustomWinChain.has_value();

    // The level pointer has a deleter that does nothing: it borrows the caller's level, which must
    // live until this returns.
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
    // Has to subscribe before the deal, as the first state event sets up the star score.
    Tally tally(*_conf, level.LevelNumber(), model.Events());
    model.Turn_Init(start);
    Run(model, true);

    const model::ModelBase::Context& table = model.ModelContext();
    for (int moves = 0; moves < MAX_MOVES && !isBlown && !table.Field().AllCards().empty(); ++moves) {
        const std::optional<bot::Move> move = bot::ChooseMove(table);
        if (!move || !Tap(model, *move)) {
            break;
        }
    }
    GameResult result;
    result.cardsLeft = static_cast<int>(table.Field().AllCards().size());
    result.talonLeft = static_cast<int>(table.Talon().TalonCards().size());
    // A bomb makes the game a loss even if the table is empty by then.
    result.isWon = !isBlown && result.cardsLeft == 0;
    // A generator of its own, so the bonus does not depend on how many numbers the model has
    // drawn.
    std::mt19937 draws(seed ^ 0x85EBCA6Bu);
    tally.Finish(result.isWon, draws, *_conf, result);
    return result;
}

int Simulation::KarmaFor(int levelNumber, int attempt, std::uint32_t seed) const {
    if (levelNumber == 1) {
        return FIRST_LEVEL_KARMA;
    }
    std::mt19937 draws(seed ^ 0x9E3779B9u);
    const conf::ConfDifficultyLevel difficulty = _conf->Difficulty().GetDifficultyLevel(levelNumber);
    // With `LoseBeforeWin` at 2, attempts 0 and 1 draw from the losing range and attempt 2 and
    // later from the winning one.
    return attempt < difficulty.LoseBeforeWin ? Between(difficulty.LoseKarmaMin, difficulty.LoseKarmaMax, draws)
                                              : Between(difficulty.WinKarmaMin, difficulty.WinKarmaMax, draws);
}

}  // namespace ottra::sim
