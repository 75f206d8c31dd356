#pragma once

#include <utility>

#include "model/special/CommandBases.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// The wild-cards boost: slips a wild card under each of a few random cards that lie on others.
class ModelTriPeaks::UseBoostWildCards final : public UnrecordedCommand {
public:
    static constexpr int WILD_CARDS_COUNT = 3;

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Exec_afterChilds(Context& context) override;
};

/// Slips one new wild card under the given card, so that its edge shows.
class ModelTriPeaks::UseBoostWildCard final : public UnrecordedCommand {
public:
    explicit UseBoostWildCard(CardPtr cardForInsertBoost) : _cardForInsertBoost(std::move(cardForInsertBoost)) {}

private:
    eCommandResult Exec_beforeChilds(Context& context) override;

    CardPtr _cardForInsertBoost;
};

}  // namespace ottra::model
