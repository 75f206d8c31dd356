// One iteration is one whole turn, with nobody listening to the events. Dealing a new level is not timed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "level/Level.h"
#include "model/engine/Context.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

namespace {

void AddCard(level::Level& level, float x, float y) {
    const auto card = level.AddCard();
    card->SetPosX(x);
    card->SetPosY(y);
}

/// The classic layout: 28 cards, each resting under two.
std::shared_ptr<level::Level> ThreePeaks() {
    constexpr float COLUMN = 140;
    constexpr float ROW = 100;
    auto level = std::make_shared<level::Level>();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            // Rows 0 to 3 get 3, 6, 9 and 10 cards. In row 1, for example, columns 0, 1, 3, 4, 6
            // and 7 pass.
            if (row == 3 || (column < 9 && column % 3 <= row)) {
                // Each row starts half a column further left, so the card at x 0 in row 0 lies
                // midway between those at -70 and 70 in row 1.
                AddCard(*level, COLUMN * (static_cast<float>(column) - 0.5f * static_cast<float>(row)),
                        -ROW * static_cast<float>(row));
            }
        }
    }
    level->SetTalonCardsCount(24);
    return level;
}

std::shared_ptr<level::Level> TwentyOpen() {
    auto level = std::make_shared<level::Level>();
    for (int card = 0; card < 20; ++card) {
        // Integer division picks the row: card 13 is in column 3 of row 1, at 420, 220.
        AddCard(*level, static_cast<float>(card % 10 * 140), static_cast<float>(card / 10 * 220));
    }
    level->SetTalonCardsCount(6);
    return level;
}

// Steps the model until Exec answers false, both after a deal and for the turn being timed.
void Finish(ModelTriPeaks& model) {
    while (model.Exec()) {
    }
}

/// Plays level after level, each with a new seed. `move` sets up a turn, or answers false when the level is over.
template <class Move>
void TimeTurns(benchmark::State& state, const std::shared_ptr<level::Level>& level, Move move) {
    using Clock = std::chrono::steady_clock;
    const LevelStart start{
        .level = level, .queueOfChains = QueueOfChains{3, 1, 0, 4, 2, 6}, .karma = 2, .maxEmptyChains = 3};
    // Seeds run 1, 2, 3 and so on, so each run of the benchmark deals from the same sequence.
    uint32_t seed = 0;
    std::unique_ptr<ModelTriPeaks> model;
    std::chrono::duration<double> worst{};
    for (auto _ : state) {
        // A loop and not a single check, because a fresh level may refuse its first move too; it
        // deals until a move is accepted.
        while (!model || !move(*model)) {
            model = std::make_unique<ModelTriPeaks>(std::mt19937(++seed));
            model->Turn_Init(start);
            Finish(*model);
        }
        // The move has already been chosen and clicked here, so only the steps that carry it out
        // are timed.
        const auto began = Clock::now();
        Finish(*model);
        const std::chrono::duration<double> taken = Clock::now() - began;
        state.SetIterationTime(taken.count());
        // The mean hides a rare slow turn, so the longest one is kept as well.
        worst = std::max(worst, taken);
    }
    state.counters["worst_turn_ms"] = worst.count() * 1000;
}

bool Draw(ModelTriPeaks& model) {
    const auto& context = model.ModelContext();
    // The click comes last because it changes the model; an empty field or talon ends the level
    // before it.
    return context.Field().CardsCount() > 0 && context.Talon().IsCardsInTalonExist() && model.Turn_ClickOnTalon();
}

bool TakeOrDraw(ModelTriPeaks& model) {
    const auto playable = ModelTriPeaks::PlayableCards(model.ModelContext());
    return playable.empty() ? Draw(model) : model.Turn_ClickOnField(playable.front()->Id());
}

void Turn(benchmark::State& state) {
    TimeTurns(state, ThreePeaks(), TakeOrDraw);
}

// Clicks only on the talon and never on a field card, even when one is playable.
void TurnWith20Open(benchmark::State& state) {
    TimeTurns(state, TwentyOpen(), Draw);
}

// Manual time makes the benchmark use the figures from SetIterationTime; otherwise dealing would
// count too.
BENCHMARK(Turn)->Name("Rules/Turn")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(TurnWith20Open)->Name("Rules/TurnWith20Open")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace ottra::model
