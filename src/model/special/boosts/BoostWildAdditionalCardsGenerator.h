#pragma once

#include <vector>

#include "crypto/QMSimpleRandom.h"
#include "model/special/BoostsSettings.h"
#include "model/tripeaks/ModelTriPeaks.h"
#include "netmessage/Msg.h"

namespace ottra::model {

/// Draws how many cards the deal adds to a chain for a bought wild card. It has a random generator of its own, so
/// that a purchase does not shift the faces to come.
class ModelTriPeaks::BoostWildAdditionalCardsGenerator {
public:
    BoostWildAdditionalCardsGenerator() = default;
    /// Takes two numbers from `seeds`.
    BoostWildAdditionalCardsGenerator(const IBoostsSettings& settings, const RandomSource& seeds);

    /// 0 when the table is empty.
    int GenerateAdditionalCards();

    Msg<> Serialize() const;
    /// Throws BadSave before it has changed anything.
    void Deserialize(const Msg<>& saved);

private:
    struct AdditionalCardsProbability {
        int CardsCount = 0;
        int Probability = 0;  ///< A weight, in whole percent.
    };

    QMSimpleRandom _random;
    std::vector<AdditionalCardsProbability> _cards;
};

}  // namespace ottra::model
