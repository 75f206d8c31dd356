#pragma once

#include "model/special/CommandBases.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// The cut boost: a few uncovered cards, picked at random, leave the game for good.
class ModelTriPeaks::UseBoostCut final : public UnrecordedCommand {
public:
    static constexpr int CARDS_TO_REMOVE_COUNT = 3;

private:
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Exec_afterChilds(Context& context) override;
};

/// One cut, from the field as the previous cut left it. Any uncovered card with faces will do, even under leaves.
class ModelTriPeaks::UseBoostCutIteration final : public UnrecordedCommand {
    eCommandResult Exec_beforeChilds(Context& context) override;
    void Exec_afterChilds(Context& context) override;

    CardPtr _card;  ///< Null if there was none to cut.
};

}  // namespace ottra::model
