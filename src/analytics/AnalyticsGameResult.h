#pragma once

#include <cstdint>
#include <set>

#include "base/EnumNames.h"
#include "model/special/Vocabulary.h"

namespace ottra::analytics {

/// How a level ended, as the reports have it.
enum class eLevelResult : std::uint8_t { LOSE, WIN, LEAVE };

constexpr auto EnumNames(eLevelResult) {
    return NamesInOrder<eLevelResult>("LOSE", "WIN", "LEAVE");
}

/// What the player used in one level.
struct sAnalyticsGameResult {
    int UndoUseCounter = 0;
    int BuyCardsUseCounter = 0;
    int WildUseCounter = 0;
    int GoldenCardsUseCounter = 0;
    std::set<model::eBoost> UsedBoosts;
};

}  // namespace ottra::analytics
