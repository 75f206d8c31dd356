/*
 * Draws a number of cards from a weighted table, using a random generator seeded once at
 * construction. The settings' probabilities become whole-number weights, and a draw walks their
 * running total. Saving writes the generator's two numbers along with the table, so a restored
 * game needs neither the settings nor new seeds.
 */
#include "model/special/boosts/BoostWildAdditionalCardsGenerator.h"

#include <cstdint>
#include <utility>

#include "base/Numbers.h"
#include "model/engine/Saving.h"

namespace ottra::model {

namespace {

using Generator = ModelTriPeaks::BoostWildAdditionalCardsGenerator;

enum class eMsg { RANDOM_U, RANDOM_V, CARDS_PROBABILITY };
enum class eMsgEntry { CARDS_COUNT, PROBABILITY };

}  // namespace

ModelTriPeaks::BoostWildAdditionalCardsGenerator::BoostWildAdditionalCardsGenerator(const IBoostsSettings& settings,
                                                                                    const RandomSource& seeds) {
    // Two statements fix the order of the calls; as arguments of one call they could run in either
    // order.
    const std::uint32_t u = seeds();
    const std::uint32_t v = seeds();
    _random.SetSeed(u, v);
    for (const auto& [cardsCount, probability] : settings.BoostWildAdditionalCardsProbabilities) {
        // Fractions of a percent are dropped: 0.125 becomes 12. The weights therefore need not add
        // up to 100, and the draw uses their real sum.
        _cards.push_back({cardsCount, TruncateToInt(probability * 100.0f)});
    }
}

int Generator::GenerateAdditionalCards() {
    int sum = 0;
    for (const auto& entry : _cards) {
        sum = WrappingAdd(sum, entry.Probability);
    }
    const std::int64_t draw = _random.GetUint_max(sum);

    // "At least" gives the first entry one draw more than its weight, and the last one fewer. The tuning counts on it.
    int total = 0;
    // With weights 20 and 30 the draw is 0 to 49: 0 to 20 pick the first entry, 21 to 49 the
    // second.
    for (const auto& entry : _cards) {
        total = WrappingAdd(total, entry.Probability);
        if (total >= draw) {
            return entry.CardsCount;
        }
    }
    return _cards.empty() ? 0 : _cards.back().CardsCount;
}

Msg<> Generator::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::RANDOM_U, _random.GetU());
    msg.Set(eMsg::RANDOM_V, _random.GetV());
    Arr entries = msg.CreateNetArray(eMsg::CARDS_PROBABILITY);
    for (const auto& [cardsCount, probability] : _cards) {
        Msg<eMsgEntry> entry;
        entry.Set(eMsgEntry::CARDS_COUNT, cardsCount);
        entry.Set(eMsgEntry::PROBABILITY, probability);
        entries.Add(entry);
    }
    return msg;
}

void Generator::Deserialize(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    // Fetched before the table is cleared, so that a throw here leaves the old state whole.
    const auto records = RequireMessages(msg, eMsg::CARDS_PROBABILITY);
    _cards.clear();
    for (const Msg<>& record : records) {
        const auto entry = record.To<eMsgEntry>();
        _cards.push_back({entry.GetInt(eMsgEntry::CARDS_COUNT), entry.GetInt(eMsgEntry::PROBABILITY)});
    }
    _random.SetSeed(msg.GetUInt(eMsg::RANDOM_U), msg.GetUInt(eMsg::RANDOM_V));
}

}  // namespace ottra::model
