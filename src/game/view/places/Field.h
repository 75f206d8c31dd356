#pragma once

#include "game/view/places/IField.h"
#include "game/view/places/Placement.h"

namespace ottra::game {

/// The level's layout of cards. Its cards stand where the level pins them; a card without a pinned pose keeps its own.
class Field final : public Placement, public IField {
public:
    model::eCardPlace CardPlace() const override { return model::eCardPlace::FIELD; }

    std::optional<Vec2> TryGetCardPos(int id) const override;
    void ForcedHide() override { Object().SetActive(false); }
    std::optional<Vec2> GetTheLeftestCardPosition() const override;
    std::optional<Vec2> GetLeftCardPosition() const override;
    float Scale() const override { return GetCardScale().value_or(1.0f); }
    std::vector<Ref<view::ICard>> FindCardsByType(model::eCard type) const override { return GetCardsByType(type); }
    std::vector<Ref<view::ICard>> FindCardsByBloodsucker(model::eBloodsucker type) const override;
    Ref<view::ICard> FindCardsById(int id) const override;

private:
    /// The first card, bottom first, whose x beats every other's by `isBetter`.
    template <class Better>
    std::optional<Vec2> FindExtremeCard(Better isBetter) const;
};

}  // namespace ottra::game
