#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "level/Level.h"
#include "model/engine/hierarchy/Card.h"
#include "model/tripeaks/ModelTriPeaks.h"

namespace ottra::model {

/// Makes the model's cards from a level document. Ids and random numbers are used up in the order of the three calls.
class ModelTriPeaks::FieldCreation {
public:
    struct FieldCard {
        CardPtr card;
        CardHierarchy::Card rectangle;
    };

    /// A level that places golden cards of its own gets no hidden ones.
    FieldCreation(std::shared_ptr<const level::ILevel> level, std::vector<eCardFace> goldenCards,
                  int goldenCardsToGenerate);

    /// Bottom layer first.
    std::vector<FieldCard> CreateField(Context& context);
    /// Bottom first, so that the level's talon position 0 is drawn first.
    CardList CreateTalon(Context& context) const;
    CardList CreateGolden(Context& context) const;

private:
    /// A golden card to be slipped under the level card of that index.
    struct HiddenGold {
        int index;
        eCardFace face;
    };

    bool IsHaveGoldenCardsOnField() const;
    std::vector<HiddenGold> ChooseHiddenGold(Context& context) const;
    std::optional<int> GetGoldCardRandomIndex(Context& context) const;

    /// One card; two for a lock; none for a kind that a level cannot place.
    std::vector<FieldCard> CreateCards(Context& context, const level::Card& source);
    std::vector<FieldCard> CreateLock(Context& context, const level::Card& source);

    std::shared_ptr<const level::ILevel> _level;
    std::vector<eCardFace> _goldenCards;
    int _goldenCardsToGenerate;
    int _lockAreaId = 0;  ///< The next lock's number.
};

}  // namespace ottra::model
