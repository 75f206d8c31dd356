#include "model/engine/deal/KarmaFit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ranges>
#include <vector>

#include "base/Numbers.h"

namespace ottra::model {

namespace {

constexpr float SCALE_COEF = 0.05f;
/// Scaling gives up after this many steps in a row that did not move the karma.
constexpr int ITERATIONS_WITHOUT_SCALE_TO_BREAK_CHAIN_SCALE = 30;

}  // namespace

KarmaFit::KarmaFit(int talonCards, int fieldCards, QMSimpleRandom& random)
    : _talonCards(talonCards), _fieldCards(fieldCards), _random(random) {}

int KarmaFit::CalculateKarma(const QueueOfChains& queue) const {
    if (_fieldCards <= 0) {
        return _talonCards;
    }
    int64_t left = _fieldCards;
    for (int chain = 0; chain < _talonCards; ++chain) {
        left -= queue.Get(chain);
        if (left <= 0) {
            return _talonCards - chain - 1;
        }
    }
    return static_cast<int>(-std::min<int64_t>(left, std::numeric_limits<int>::max()));
}

QueueOfChains KarmaFit::Fit(const QueueOfChains& queue, int karma) {
    QueueOfChains plan = queue.Clone(0, 2 * _talonCards);
    // Nothing times any factor stays nothing.
    if (std::ranges::none_of(std::views::iota(0, _talonCards), [&plan](int chain) { return plan.Get(chain) > 0; })) {
        plan.Set(0, 1);
    }

    // One card can move the karma by several points. The second adjustment decides on which side of the target the
    // plan then ends: a level meant to be lost stays lost, and one meant to be won stays won.
    if (karma < 0) {
        IncChain(plan, karma);
        DecChain(plan, karma);
    } else {
        DecChain(plan, karma);
        IncChain(plan, karma);
    }
    return plan;
}

void KarmaFit::DecChain(QueueOfChains& queue, int karma) {
    if (CalculateKarma(queue) <= karma) {
        return;
    }
    queue = ScaleTowards(queue, karma, eDirection::DOWN);
    while (CalculateKarma(queue) > karma && RemoveRandomCard(queue)) {
    }
}

void KarmaFit::IncChain(QueueOfChains& queue, int karma) {
    if (CalculateKarma(queue) >= karma) {
        return;
    }
    queue = ScaleTowards(queue, karma, eDirection::UP);
    // The first talon card is always spent, so more than that is out of reach.
    while (karma < _talonCards && CalculateKarma(queue) < karma) {
        AddRandomCard(queue);
    }
}

QueueOfChains KarmaFit::ScaleTowards(const QueueOfChains& queue, int karma, eDirection direction) const {
    const auto isBeyond = [direction](int a, int b) { return direction == eDirection::UP ? a > b : a < b; };

    QueueOfChains best = queue;
    QueueOfChains last = queue;
    int bestKarma = direction == eDirection::UP ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    float factor = 1;
    for (int misses = 0; misses < ITERATIONS_WITHOUT_SCALE_TO_BREAK_CHAIN_SCALE;) {
        // Summed, not multiplied out: the rounding of every tuned level depends on these very values.
        factor += SCALE_COEF * static_cast<float>(direction);
        QueueOfChains scaled = ScaleQueue(queue, factor);
        const int scaledKarma = CalculateKarma(scaled);
        if (!isBeyond(scaledKarma, bestKarma)) {
            ++misses;
        } else if (isBeyond(scaledKarma, karma)) {
            return last;
        } else {
            best = scaled;
            bestKarma = scaledKarma;
            misses = 0;
        }
        last = std::move(scaled);
    }
    return best;
}

QueueOfChains KarmaFit::ScaleQueue(QueueOfChains queue, float factor) const {
    for (int chain = 0; chain < _talonCards; ++chain) {
        queue.Set(chain, RoundToInt(static_cast<float>(queue.Get(chain)) * factor));
    }
    return queue;
}

bool KarmaFit::RemoveRandomCard(QueueOfChains& queue) {
    const int playedChains = std::max(_talonCards - std::max(CalculateKarma(queue), 0), 1);
    std::vector<int> donors;
    for (int chain = 0; chain < playedChains; ++chain) {
        if (queue.Get(chain) > 0) {
            donors.push_back(chain);
        }
    }
    if (donors.empty()) {
        return false;
    }
    queue.Dec(donors[_random.GetUint_max(Count(donors))], 1);
    return true;
}

void KarmaFit::AddRandomCard(QueueOfChains& queue) {
    queue.Inc(static_cast<int>(_random.GetUint_max(_talonCards)), 1);
}

}  // namespace ottra::model
