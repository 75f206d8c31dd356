#pragma once

#include <vector>

#include "base/Ref.h"
#include "game/view/controller/CardController.h"

namespace ottra::game {

class ICardContainerMove;
class IPlacement;

/// The wild cards of the wild-cards boost, lined up across the table's middle before they arc into their slots.
class CardController::BoostWilds {
public:
    struct sCell {
        Ref<ICardContainerMove> Container;  ///< Holds one wild card's view.
        model::CardPos Pos;                 ///< Where the model puts the card.
        int Layer = 0;                      ///< Its index in the field's list: under the card that covers it.
    };

    /// Lines the container up: the n-th card (from 0) at x = 350 n - 350 on the line y = 0.
    void AddCard(Ref<ICardContainerMove> container, const model::CardPos& pos, int layer);
    /// Each card rises to a common height over half the time and drops into its slot over the other half.
    void Move(const Ref<IPlacement>& placement, float time);

private:
    static constexpr float LINE_STEP = 350;  ///< Units between two cards of the line.
    static constexpr float ARC_TOP = 900;    ///< The height that the cards rise to.

    std::vector<sCell> _cells;
};

}  // namespace ottra::game
