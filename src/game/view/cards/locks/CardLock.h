#pragma once

#include <vector>

#include "game/view/cards/CardWithoutAnim.h"
#include "game/view/cards/ICardKinds.h"

namespace ottra::game::view {

class CardLockPart;
class ICardLockPart;

/// A column of lock plates between a top and a bottom cap. Each plate opens when a card of its colour, suit or face
/// is played on it; the column closes up as plates go, and opens again for one that an undo brings back.
class CardLock final : public CardWithoutAnim, public ICardLock {
public:
    static void Describe(Schema<CardLock>& schema);

    model::eCard Type() const override { return model::eCard::LOCK; }
    void CreateLocks(const std::vector<model::ILockPart>& parts) override;
    void RemovePart(int index, float time) override;
    void InsertPart(const model::ILockPart& part, int index, float time) override;
    Vec2 GetPartPos(int index) const override;
    Color Col() const override;
    void SetCol(Color color) override;

private:
    void SetSortingOrder(int sortingOrder) override;
    void UpdatePositions(float time);
    /// Of the condition at the model's `index`: the caps come first and last.
    bool HasCondition(int index) const;

    Ref<CardLockPart> _cardLockPartPrefab;
    std::vector<Ref<ICardLockPart>> _parts;
};

}  // namespace ottra::game::view
