#pragma once

#include "game/view/places/IGolden.h"
#include "game/view/places/Placement.h"

namespace ottra::game {

/// The reserve of taken golden and wild cards, golden cards in ascending face order from the bottom. The top card
/// sits on the origin and up to four below it step left by 60 units on a 4:3 screen, 95 on the widest.
class Golden final : public Placement, public IGolden {
public:
    model::eCardPlace CardPlace() const override { return model::eCardPlace::GOLD_CARDS_CONTAINER; }

    std::optional<Vec2> GetTopCardPosition() const override;

    /// 0 unless both are golden; else the sign of y's face less x's.
    static int Compare(view::ICard& x, view::ICard& y);

protected:
    std::optional<Vec2> GetOffsetByIndex(int index, int totalCards) const override;
    std::optional<float> GetRot() const override { return 0.0f; }
    std::optional<int> GetForcedIndexForInsertingCard(view::ICard& card) const override;
    void OnIsertCard(view::ICard& card) override;

private:
    static constexpr int CARDS_OFFSET_COUNT = 4;
    static constexpr float TALON_CARD_OFFSET_WIDE = 95.0f;
    static constexpr float TALON_CARD_OFFSET_SQUARE = 60.0f;
};

}  // namespace ottra::game
