#pragma once

#include <vector>

namespace ottra::model {

/// What the deal gives in return for help: each figure lengthens the current chain by so many cards.
struct IBoostsSettings {
    struct AdditionalCards {
        int CardsCount = 0;
        float Probability = 0;  ///< 0 to 1.
    };

    float BoostCutRestoreCardsCoef = 0;                                  ///< For each card cut.
    float BoostWindRestoreCardsCoef = 0;                                 ///< For each card blown away.
    std::vector<AdditionalCards> BoostWildAdditionalCardsProbabilities;  ///< One is drawn for each wild card bought.
};

}  // namespace ottra::model
